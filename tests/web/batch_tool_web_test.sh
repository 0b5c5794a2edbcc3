#!/usr/bin/env bash
# The WebAssembly build against the native one, as scripts/test runs it after scripts/web:
# - the number layer: the texts of a table of edge values and of a million random doubles, and
#   the values of random texts, written by both builds and compared byte for byte;
# - the batch tool's own tests (tests/cli) run unchanged on hxr4c.js under node, all but the
#   workshop test, whose profile picture (SVG, PNG) and PDFs need Qt's painter;
# - every file the batch tool writes without Qt, and its output, on a few kites with either
#   decimal mark and in German, against the native tool, byte for byte.
#
#   tests/web/batch_tool_web_test.sh NATIVE_BUILD WEB_BUILD
set -euo pipefail
native=$(realpath "$1")
web=$(realpath "$2")
root=$(cd "$(dirname "$0")/../.." && pwd)
hxr4c=$web/hxr4c-node
work=$web/web_test_work
rm -rf "$work"
mkdir -p "$work"

step() { echo "== $*"; }

step "number texts: native against WebAssembly, a million random doubles"
cmp <("$native/tests/number_texts/number_texts" 1000000) <(node "$web/number_texts.js" 1000000)

step "tests/cli on hxr4c.js"
# Each test is one node process after another: as many run at once as there are cores, each
# into a log of its own, shown when it fails.
data=$root/tests/data/dimension_files
cli_tests=()
run_cli() {
  local name=$1
  shift
  mkdir -p "$work/$name"
  cli_tests+=("$name")
  ("$@" >"$work/$name.log" 2>&1
    echo $? >"$work/$name.status") &
  while (($(jobs -rp | wc -l) >= $(nproc))); do
    wait -n || true
  done
}
for test in cli explore_cli measured_cli languages_cli vrml_cli mesh_cli pattern_cli compare_cli \
  fabric_layout_cli; do
  run_cli "$test" cmake -DHXR4C="$hxr4c" -DWORK="$work/$test" -P "$root/tests/cli/${test}_test.cmake"
done
run_cli dimension_file_cli cmake -DHXR4C="$hxr4c" -DDATA="$data" \
  -DWORK="$work/dimension_file_cli" -P "$root/tests/cli/dimension_file_cli_test.cmake"
run_cli file_kinds_cli bash "$root/tests/cli/file_kinds_cli_test.sh" "$hxr4c" \
  "$work/file_kinds_cli" "$data"
wait
failed=0
for test in "${cli_tests[@]}"; do
  if [ "$(cat "$work/$test.status" 2>/dev/null)" = 0 ]; then
    echo "   $test"
  else
    echo "   $test FAILED:" >&2
    tail -n 40 "$work/$test.log" >&2
    failed=1
  fi
done
((failed == 0)) || exit 1

step "every file without Qt against the native hxr4c"
# Each run in a folder of its own with the same relative names; standard output, standard error
# and the exit status are compared with the files.
compare() {
  local name=$1
  shift
  local side binary
  for side in native web; do
    binary=$native/src/cli/hxr4c
    [ "$side" = web ] && binary=$hxr4c
    mkdir -p "$work/files/$name/$side"
    cp "$data"/*.HXR4C.txt "$work/files/$name/$side/"
    (cd "$work/files/$name/$side" && set +e && "$binary" "$@" >../$side.stdout 2>../$side.stderr
      echo $? >../$side.status)
  done
  [ "$(ls "$work/files/$name/native")" = "$(ls "$work/files/$name/web")" ] ||
    { echo "$name: not the same files written: hxr4c $*" >&2; exit 1; }
  local file other
  for file in "$work/files/$name"/native.* "$work/files/$name/native"/*; do
    case $file in
      */native/*) other=$work/files/$name/web/${file##*/} ;;
      *) other=$work/files/$name/web.${file##*.} ;;
    esac
    cmp "$file" "$other" || { echo "$name: ${file##*/} differs: hxr4c $*" >&2; exit 1; }
  done
}
every_file=(--state state.json --export kite.HXR4C.txt --vrml kite.wrl --gltf kite.gltf
  --obj kite.obj --cutting-list list.csv --pattern pattern.svg --pattern pattern.dxf
  --fabric-layout layout.svg --fabric-layout layout.dxf --buying-list buying.csv
  --sweep A=130:140:5 --csv sweep.csv --trim C --csv trim.csv --trim brake=2:1 --csv brake.csv
  --surface 3.5 --fit --state fitted.json --measured list.csv --export measured.HXR4C.txt)
for mark in . ,; do
  compare "startup$mark" --decimal-mark "$mark" "${every_file[@]}"
  compare "imported$mark" --decimal-mark "$mark" --import startup_comma.HXR4C.txt \
    --bridles C=6,B=5 --set A=150 "${every_file[@]}" --undo --state -
done
LANGUAGE=de compare "german" --decimal-mark , --set B=abc --import bad_values.HXR4C.txt \
  "${every_file[@]}" --import missing.HXR4C.txt
compare "damaged" --import truncated_after_line_20.HXR4C.txt --state - --restore nothing.json

step "what needs Qt's painter: said, nothing written, status 1"
mkdir -p "$work/painter"
for asked in "--plot p.svg" "--plot p.png" "--cutting-list c.pdf" "--pattern p.pdf" \
  "--fabric-layout f.pdf" "--buying-list b.pdf"; do
  status=0
  # shellcheck disable=SC2086 # the option and its file, split on purpose
  (cd "$work/painter" && "$hxr4c" $asked >out.txt 2>err.txt) || status=$?
  file=${asked#* }
  if ((status != 1)) || [ -e "$work/painter/$file" ] ||
    ! grep -q "needs Qt's painter" "$work/painter/err.txt"; then
    echo "hxr4c $asked under node: status $status, expected 1, the message and no file" >&2
    cat "$work/painter/err.txt" >&2
    exit 1
  fi
done
echo "The WebAssembly build writes what the native one writes."
