#!/usr/bin/env bash
# Has readers that owe nothing to this program read the kite's glTF and OBJ files, as hxr4c writes
# them: the start-up kite in both bridling modes and kites edited at random from a fixed seed.
# The Khronos glTF validator must report no error and no warning on any .glb, and `assimp info`
# (Debian package assimp-utils) must find in the .glb and in the .obj the meshes, points, faces
# and lines the OBJ file lists. A missing reader fails the check: a check that reads nothing
# proves nothing.
#
# Usage: check_models.sh HXR4C VALIDATOR_FOLDER WORK_FOLDER
set -uo pipefail

hxr4c=$1
validator=$2
work=$3

if ! command -v assimp >/dev/null 2>&1; then
    echo "FAIL: assimp is not installed (Debian package assimp-utils; scripts/setup installs it)." >&2
    exit 1
fi
if ! command -v node >/dev/null 2>&1 || [ ! -d "$validator/node_modules/gltf-validator" ]; then
    echo "FAIL: the glTF validator is not installed in $validator/node_modules" \
        "(scripts/setup installs it with npm; node and npm come from Debian)." >&2
    exit 1
fi

rm -rf "$work"
mkdir -p "$work"
failed=0

# The kites, NAME followed by the actions that make it.
kites=("startup-standard" ""
       "startup-cascade" "--click bridling_Option[1] --click plot")
RANDOM=20261212
for seed in 1 2 3 4 5 6; do
    actions="--set A=$((100 + RANDOM % 80)).$((RANDOM % 100))"
    actions+=" --set B_B=$((18 + RANDOM % 10)).$((RANDOM % 100))"
    actions+=" --set C_C=$((15 + RANDOM % 8)).$((RANDOM % 100))"
    actions+=" --bridles C=$((5 + RANDOM % 4)),B=$((4 + RANDOM % 3)) --click plot"
    if ((RANDOM % 2)); then
        actions+=" --click bridling_Option[1] --click plot"
    fi
    kites+=("random-$seed" "$actions")
done

written=()
for ((k = 0; k < ${#kites[@]}; k += 2)); do
    name=${kites[k]}
    # shellcheck disable=SC2086 # the actions are words
    errors=$("$hxr4c" --decimal-mark . ${kites[k + 1]} --gltf "$work/$name.glb" \
        --obj "$work/$name.obj" 2>&1 >/dev/null)
    status=$?
    if ((status != 0)); then
        echo "FAIL: hxr4c for $name (exit status $status): $errors" >&2
        failed=1
        continue
    fi
    if [[ $errors == *"could not be built"* ]]; then
        if [[ $name == startup-* ]]; then
            echo "FAIL: the $name kite always has a model, but: $errors" >&2
            failed=1
        fi
        echo "$name: no model (${kites[k + 1]}): $errors"
        continue
    fi
    echo "$name: ${kites[k + 1]}"
    written+=("$name")
done
if ((${#written[@]} < 4)); then
    echo "FAIL: only ${#written[@]} kites have a model; the check would prove little." >&2
    exit 1
fi

# The validator over every binary glTF file.
glbs=()
for name in "${written[@]}"; do
    glbs+=("$work/$name.glb")
done
if ! NODE_PATH="$validator/node_modules" node "$validator/validate.js" "${glbs[@]}"; then
    echo "FAIL: the glTF validator found errors or warnings (see above)." >&2
    failed=1
fi

# One number of `assimp info`'s summary.
summary() {
    awk -v key="$2:" '$1 == key { print $2; exit }' <<<"$1"
}

# assimp reads both files as the OBJ file lists its parts: one mesh per part, every point once in
# the glTF file, one point per corner in the OBJ file, as its reader makes them.
for name in "${written[@]}"; do
    read -r points faces lines parts < <(awk '$1 == "v" { v++ } $1 == "f" { f++ } $1 == "l" { l++ }
        $1 == "o" { o++ } END { print v + 0, f + 0, l + 0, o + 0 }' "$work/$name.obj")
    for file in "$name.glb" "$name.obj"; do
        report=$(assimp info "$work/$file" -r 2>&1)
        status=$?
        expected_points=$points
        if [[ $file == *.obj ]]; then
            expected_points=$((3 * faces + 2 * lines))
        fi
        got="$(summary "$report" Meshes) meshes, $(summary "$report" Vertices) points,"
        got+=" $(summary "$report" Faces) faces"
        want="$parts meshes, $expected_points points, $((faces + lines)) faces"
        if ((status != 0)) || [ "$got" != "$want" ]; then
            echo "FAIL: assimp info $file (exit status $status): $got; expected $want" >&2
            printf '%s\n' "$report" | grep -iE 'error|warn' | sed 's/^/    /' >&2
            failed=1
        else
            echo "assimp $file: $got"
        fi
    done
done
exit "$failed"
