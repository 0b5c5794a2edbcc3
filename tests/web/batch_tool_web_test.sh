#!/usr/bin/env bash
# The WebAssembly build against the native one, as scripts/test runs it after scripts/web:
# - the number layer: the texts of a table of edge values and of a million random doubles, and
#   the values of random texts, written by both builds and compared byte for byte;
# - the batch tool's own tests (tests/cli) run unchanged on hxr4c.js under node, all but the
#   workshop test, whose profile picture (SVG, PNG) and PDFs need Qt's painter;
# - every file the batch tool writes without Qt, and its output, on a few kites with either
#   decimal mark and in German, against the native tool: byte for byte, but for the numbers of
#   the state and of the 3D world to 13 digits (same_numbers, below).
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
data=$root/tests/data/dimension_files
for test in cli explore_cli measured_cli languages_cli vrml_cli mesh_cli pattern_cli fabric_layout_cli; do
  echo "   $test"
  mkdir -p "$work/$test"
  cmake -DHXR4C="$hxr4c" -DWORK="$work/$test" -P "$root/tests/cli/${test}_test.cmake"
done
echo "   dimension_file_cli"
mkdir -p "$work/dimension_file_cli"
cmake -DHXR4C="$hxr4c" -DDATA="$data" -DWORK="$work/dimension_file_cli" \
  -P "$root/tests/cli/dimension_file_cli_test.cmake"
echo "   file_kinds_cli"
bash "$root/tests/cli/file_kinds_cli_test.sh" "$hxr4c" "$work/file_kinds_cli" "$data"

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
    case $file in
      *.wrl | *.json | *.stdout) same_numbers "$file" "$other" ;;
      *) cmp "$file" "$other" ;;
    esac || { echo "$name: ${file##*/} differs: hxr4c $*" >&2; exit 1; }
  done
}
# The solver and the 3D world take sines, cosines, tangents, arc tangents and hypotenuses, which
# the WebAssembly build's C library (musl) rounds otherwise than GNU libc in the last bit for a few
# in a hundred arguments. The state (every number to 17 digits) and the 3D world (15 digits) may
# then differ in a number's last digits; every other character must be the same, and every number
# the same to 13 significant digits. The fields' texts, the dimension file, the cutting list, the
# pattern, glTF and OBJ must be the same bytes.
same_numbers() {
  cmp -s "$1" "$2" && return 0
  python3 - "$1" "$2" <<'PYTHON'
import re, sys
number = re.compile(r'-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?')
# The state's checksum is of its own bytes.
checksum = re.compile(r'"checksum": "[0-9a-f]*"')
a, b = (checksum.sub('"checksum": ""', open(path, encoding='latin-1').read())
        for path in sys.argv[1:])
if number.sub('#', a) != number.sub('#', b):
    sys.exit('%s: the text around the numbers differs' % sys.argv[2])
near = 0
for x, y in zip(number.findall(a), number.findall(b)):
    if x != y:
        if abs(float(x) - float(y)) > 1e-13 * max(abs(float(x)), abs(float(y))):
            sys.exit('%s: %s against %s' % (sys.argv[2], y, x))
        near += 1
print('   %s: %d numbers differ past their 13th digit' % (sys.argv[2], near))
PYTHON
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
echo "The WebAssembly build writes what the native one writes."
