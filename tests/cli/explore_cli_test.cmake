# The batch tool's undo, redo and sweeps as a user runs them.
# Run with -DHXR4C=<path of hxr4c> -DWORK=<scratch folder>.

function(run_hxr4c)
  cmake_parse_arguments(RUN "" "EXPECT_RC;MARK" "ARGS" ${ARGN})
  if(NOT RUN_MARK)
    set(RUN_MARK ".")
  endif()
  execute_process(COMMAND ${HXR4C} --decimal-mark ${RUN_MARK} ${RUN_ARGS}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL RUN_EXPECT_RC)
    message(FATAL_ERROR "hxr4c ${RUN_ARGS}: exit ${rc}, expected ${RUN_EXPECT_RC}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# The whole state after `first` equals the whole state after `second`.
function(expect_same_state first second)
  run_hxr4c(EXPECT_RC 0 ARGS ${first} --state -)
  set(one "${out}")
  run_hxr4c(EXPECT_RC 0 ARGS ${second} --state -)
  if(NOT one STREQUAL out)
    message(FATAL_ERROR "'${first}' and '${second}' leave different states")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Undo goes back one change, to the start-up kite at the end; Redo forward again.
expect_same_state("--set;A=150;--undo" "")
expect_same_state("--set;A=150;--click;bridling_Option[1];--undo" "--set;A=150")
expect_same_state("--set;A=150;--bridles;C=7,B=4;--undo;--undo;--redo" "--set;A=150")
expect_same_state("--set;B_length[2]=120;--undo;--redo" "--set;B_length[2]=120")
# A new change after an undo drops what could be redone.
run_hxr4c(EXPECT_RC 0 ARGS --set A=150 --undo --set B_B=20 --redo --state -)
if(NOT err MATCHES "--redo: nothing to redo")
  message(FATAL_ERROR "a redo after a new change printed '${err}'")
endif()
run_hxr4c(EXPECT_RC 0 ARGS --undo)
if(NOT err STREQUAL "hxr4c: --undo: nothing to undo; nothing changed\n")
  message(FATAL_ERROR "an undo at start-up printed '${err}'")
endif()

# A sweep leaves the kite as it was and writes one line per value, with a point as the mark.
expect_same_state("--sweep;A=60:70:1" "")
foreach(mark . ,)
  run_hxr4c(EXPECT_RC 0 MARK ${mark} ARGS --sweep A=60:300:1 --csv "${WORK}/sweep.csv")
  file(STRINGS "${WORK}/sweep.csv" lines)
  list(LENGTH lines count)
  list(GET lines 0 header)
  if(NOT count EQUAL 242 OR NOT header STREQUAL "A,AoA_deg,thickness_pct,stopped,red_bridles")
    message(FATAL_ERROR "the sweep of A wrote ${count} lines under '${header}'")
  endif()
  # The line of 150 shows what a single run with A = 150 shows.
  run_hxr4c(EXPECT_RC 0 MARK ${mark} ARGS --set A=150 --state -)
  string(JSON aoa GET "${out}" fields AoA text)
  string(JSON thickness GET "${out}" fields Thickness text)
  string(REGEX REPLACE "[,]" "." aoa "${aoa}")
  string(REGEX REPLACE "[,]" "." thickness "${thickness}")
  string(REGEX REPLACE "[^0-9.]" "" aoa "${aoa}")
  string(REGEX REPLACE "[^0-9.]" "" thickness "${thickness}")
  list(GET lines 91 line)
  if(NOT line STREQUAL "150.00,${aoa},${thickness},0,")
    message(FATAL_ERROR "the sweep's line '${line}' is not the run's ${aoa} and ${thickness}")
  endif()
endforeach()

run_hxr4c(EXPECT_RC 0 ARGS --sweep B3=40:60:10 --csv -)
if(NOT out MATCHES "^B3,AoA_deg[^\n]*\n40.00,[^\n]*\n50.00,[^\n]*\n60.00,[^\n]*\n$")
  message(FATAL_ERROR "the sweep of B3 printed '${out}'")
endif()

# Usage errors stop before any action; a sweep the kite cannot take, or a table with no sweep,
# ends the tool.
foreach(bad "B=1:2:1" "A=1:2" "A=2:1:1" "A=1:2:0" "A=1,5:2:1" "C9=1:2:1")
  run_hxr4c(EXPECT_RC 2 ARGS --sweep "${bad}")
endforeach()
run_hxr4c(EXPECT_RC 1 ARGS --sweep A_pri=50:60:1)
if(NOT err MATCHES "A_pri is not an input this kite takes now")
  message(FATAL_ERROR "a sweep of a hidden field printed '${err}'")
endif()
run_hxr4c(EXPECT_RC 1 ARGS --csv "${WORK}/none.csv")
