#!/usr/bin/env bash
# Writes the canopy patterns of many kites and has ezdxf, a DXF reader that owes nothing to this
# program, audit and measure every DXF. A missing ezdxf fails the check: one that reads nothing
# proves nothing.
# Usage: check_patterns.sh WRITER FOLDER ALLOWANCES_MM
set -euo pipefail
writer=$1
folder=$2
allowances=$3
ezdxf=$(command -v ezdxf) || { echo "ezdxf is missing: install the Debian package python3-ezdxf" >&2; exit 1; }
# ezdxf's own Python, which may not be the first python3 on the PATH.
python=$(head -n 1 "$ezdxf" | sed 's/^#! *//')

rm -rf "$folder"
"$writer" "$folder" 4
shopt -s nullglob
files=("$folder"/*.dxf)
if ((${#files[@]} < 2)); then
  echo "only ${#files[@]} patterns were written" >&2
  exit 1
fi
status=0
for file in "${files[@]}"; do
  # The audit prints "No errors found." for a sound file, and "Found 0 errors, applied N fixes"
  # for one whose objects it tidies (dxflib's owner handles of its dictionaries).
  report=$("$ezdxf" audit "$file" 2>&1) || status=1
  if ! grep -qE 'No errors found|Found 0 errors' <<<"$report"; then
    echo "$report" >&2
    status=1
  fi
done
$python "$(dirname "$0")/check_pattern_dxf.py" "$allowances" "${files[@]}" || status=1
exit $status
