#!/bin/sh
# Runs a test program as the user nobody (group nogroup, no other groups) when ctest runs as root,
# so that what depends on who runs the program is seen from both sides. Anyone else skips it (77).
set -eu
[ "$(id -u)" -eq 0 ] || exit 77
command -v setpriv >/dev/null || exit 77
exec setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
