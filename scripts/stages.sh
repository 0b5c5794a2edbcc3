# Stages of scripts/test, sourced by it: each stage's wall time goes into a table printed when the
# run ends, and the first stage that fails ends the run with its name and the last lines of what
# failed (for ctest: each failed test's name and the tail of its output), so that the log's last
# 50 lines tell the cause.

stage_rows=()
stage_failure=""
stage_run_start=$SECONDS

# Prints the table of stages and, after a failure, its report.
stage_summary() {
  local status=$?
  echo
  echo "Stage                       Wall time"
  local row
  for row in "${stage_rows[@]}"; do
    echo "$row"
  done
  printf '%-27s %4d:%02d\n' "all" $(((SECONDS - stage_run_start) / 60)) \
    $(((SECONDS - stage_run_start) % 60))
  if [ -n "$stage_failure" ] && [ -s "$stage_failure" ]; then
    echo
    cat "$stage_failure"
  fi
  if [ -n "$stage_failure" ]; then
    rm -f "$stage_failure"
  fi
  exit "$status"
}
trap stage_summary EXIT

stage_record() {
  local name=$1 seconds=$2 result=$3
  stage_rows+=("$(printf '%-27s %4d:%02d  %s' "$name" $((seconds / 60)) $((seconds % 60)) "$result")")
}

# stage NAME COMMAND...: runs the command as one stage. On a failure, the command's own last
# lines stand in the log just above the table; the report names the stage.
stage() {
  local name=$1
  shift
  local start=$SECONDS status=0
  "$@" || status=$?
  if ((status == 0)); then
    stage_record "$name" $((SECONDS - start)) ""
    return 0
  fi
  stage_record "$name" $((SECONDS - start)) "FAILED (exit $status)"
  stage_failure=$(mktemp)
  echo "FAILED: the stage \"$name\": $* (exit status $status); its output is above." \
    >"$stage_failure"
  exit "$status"
}

# stage_ctest NAME BUILD_DIR [CTEST_OPTIONS...]: ctest in BUILD_DIR as one stage. On a failure,
# the report lists the failed tests and the last lines of each one's output, read from ctest's
# own log: a sanitizer's report or a soak's seed and event are kept whole where they stand.
stage_ctest() {
  local name=$1 dir=$2
  shift 2
  local start=$SECONDS status=0
  (cd "$dir" && ctest --output-on-failure "$@") || status=$?
  if ((status == 0)); then
    stage_record "$name" $((SECONDS - start)) ""
    return 0
  fi
  stage_record "$name" $((SECONDS - start)) "FAILED"
  stage_failure=$(mktemp)
  local failed="$dir/Testing/Temporary/LastTestsFailed.log"
  local log="$dir/Testing/Temporary/LastTest.log"
  {
    echo "FAILED: the stage \"$name\" in $dir:"
    if [ -s "$failed" ]; then
      local count
      count=$(wc -l <"$failed")
      local test
      # Each failed test's output, the tail that fits: with many failures, fewer lines each.
      local lines=$((32 / (count < 4 ? count : 4)))
      while IFS= read -r test; do
        test=${test#*:}
        echo "--- $test:"
        stage_test_output "$log" "$test" | stage_test_tail "$lines"
      done < <(head -n 4 "$failed")
      ((count <= 4)) || echo "... and $((count - 4)) more: $failed"
    else
      echo "ctest ended with exit status $status and no failed test (a build or set-up error above)."
    fi
  } >"$stage_failure"
  exit "$status"
}

# The output of one test in ctest's LastTest.log.
stage_test_output() {
  awk -v name="$2" '
    $0 ~ /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); inside = ($0 == name); body = 0; next }
    inside && /^----------+$/ && !body { body = 1; next }
    inside && body && /^<end of output>$/ { inside = 0; next }
    inside && body { print }
  ' "$1"
}

# The last N lines of a test's output, or, where a sanitizer reported, its report's first lines
# with the lines that name a seed and an event, which the soak prints after the report.
stage_test_tail() {
  local lines=$1 output
  output=$(cat)
  local first
  first=$(printf '%s\n' "$output" | grep -n -m1 -E 'ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:' | cut -d: -f1 || true)
  if [ -n "$first" ]; then
    printf '%s\n' "$output" | tail -n "+$first" | head -n $((lines - 6))
    printf '%s\n' "$output" | grep -E '^(seed|soak:|SUMMARY:)' | tail -n 6
  else
    printf '%s\n' "$output" | tail -n "$lines"
  fi
}
