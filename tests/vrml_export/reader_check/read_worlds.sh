#!/usr/bin/env bash
# Writes the worlds of many kites with vrml_reader_worlds, then has tovrmlx3d read each one. Any
# word on the reader's stderr or a failed exit fails the check, naming the world and quoting the
# reader. A missing reader fails too: a check that reads nothing proves nothing.
#
# Usage: read_worlds.sh WRITER FOLDER
set -uo pipefail

writer=$1
folder=$2

if ! command -v tovrmlx3d >/dev/null 2>&1; then
    echo "FAIL: tovrmlx3d is not installed, so no world can be read. It comes with the Debian" \
        "package view3dscene (apt-get install view3dscene; scripts/setup installs it)." >&2
    exit 1
fi

rm -rf "$folder"
mkdir -p "$folder"
if ! "$writer" "$folder"; then
    echo "FAIL: $writer could not write the worlds (see above)." >&2
    exit 1
fi

manifest=$folder/manifest.txt
failed=0

# The manifest and the folder must agree: a world for every "NAME world" line and no other.
mapfile -t listed < <(awk '$2 == "world" { print $1 }' "$manifest")
for name in "${listed[@]}"; do
    if [ ! -s "$folder/$name.wrl" ]; then
        echo "FAIL: the manifest lists a world for $name, but $name.wrl is missing or empty." >&2
        failed=1
    fi
done
shopt -s nullglob
worlds=("$folder"/*.wrl)
if ((${#worlds[@]} != ${#listed[@]})); then
    echo "FAIL: ${#worlds[@]} worlds in $folder, but the manifest lists ${#listed[@]}." >&2
    failed=1
fi
if ((${#worlds[@]} == 0)); then
    echo "FAIL: no world was written." >&2
    exit 1
fi

# The reader runs without a display, as on a build machine.
for world in "${worlds[@]}"; do
    errors=$(env -u DISPLAY tovrmlx3d "$world" 2>&1 >/dev/null)
    status=$?
    if ((status != 0)) || [ -n "$errors" ]; then
        echo "FAIL: tovrmlx3d $world (exit status $status):" >&2
        printf '%s\n' "${errors:-(nothing on stderr)}" | sed 's/^/    /' >&2
        failed=1
    fi
done

without=$(grep -c ' none: ' "$manifest")
echo "tovrmlx3d read ${#worlds[@]} worlds; $without kites have no model (see $manifest)."
if ((without > 0)); then
    sed -n 's/^\([^ ]*\) none: /    \1: /p' "$manifest"
fi
exit "$failed"
