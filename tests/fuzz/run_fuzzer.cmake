# Runs a libFuzzer target RUNS times over SEEDS (if given), with DICT (if given), keeping new
# inputs and crash files under WORK.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus")
set(options)
if(DICT)
  list(APPEND options -dict=${DICT})
endif()
execute_process(
  COMMAND ${FUZZER} "${WORK}/corpus" ${SEEDS} ${options} -runs=${RUNS} -seed=1
          -max_len=16384 -timeout=10 -artifact_prefix=${WORK}/ -print_final_stats=1
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the fuzzer found a problem (exit ${rc}); its input is in ${WORK}")
endif()
