#!/bin/sh
# Runs a test program as the user nobody (group nogroup, no other groups) when ctest runs as root,
# so that what depends on who runs the program is seen from both sides. Anyone else skips it (77).
#
# The build tree may lie in a folder only root may enter (a clone in a private temporary folder):
# the program, the libraries of ours it links and the window modules beside them (which the window
# loads by itself) are copied into a folder of their own that nobody may read, and run from there.
set -eu
[ "$(id -u)" -eq 0 ] || exit 77
command -v setpriv >/dev/null || exit 77
program=$1
shift
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
chmod 755 "$copy"
cp "$program" "$copy/"
ldd "$program" | awk '$2 == "=>" && $3 ~ /^\// { print $3 }' | while read -r library; do
    case $library in
    /lib/* | /usr/*) ;;
    *) cp "$library" "$copy/" ;;
    esac
done
for folder in $(readelf -d "$program" | sed -n 's/.*R[UN]*PATH.*\[\(.*\)\]/\1/p' | tr ':' ' '); do
    for module in "$folder"/hxr4c_*.so; do
        if [ -f "$module" ]; then cp "$module" "$copy/"; fi
    done
done
chmod -R a+rX "$copy"
status=0
LD_LIBRARY_PATH=$copy setpriv --reuid=nobody --regid=nogroup --clear-groups \
    "$copy/$(basename "$program")" "$@" || status=$?
exit "$status"
