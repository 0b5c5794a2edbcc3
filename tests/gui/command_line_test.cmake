# hxr4c-calculator's --help, --version and usage errors as a user meets them: on a machine
# without any display, since the window never opens for them.
# Run with -DCALCULATOR=<path of hxr4c-calculator>.

function(run_calculator expect_rc)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
      --unset=QT_QPA_PLATFORM ${CALCULATOR} ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT rc STREQUAL expect_rc)
    message(FATAL_ERROR "hxr4c-calculator ${ARGN}: exit ${rc}, expected ${expect_rc}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

run_calculator(0 --help)
if(NOT out MATCHES "^Usage: hxr4c-calculator \\[OPTION \\.\\.\\.\\] \\[FILE\\]\n" OR NOT err STREQUAL "")
  message(FATAL_ERROR "--help printed '${out}' and '${err}'")
endif()
run_calculator(0 -style fusion --version)
if(NOT out STREQUAL "hxr4c-calculator 2.1.3\n" OR NOT err STREQUAL "")
  message(FATAL_ERROR "--version printed '${out}' and '${err}'")
endif()
run_calculator(2 kite.HXR4C.txt --open)
if(NOT err STREQUAL "hxr4c-calculator: unknown option --open (see hxr4c-calculator --help)\n"
    OR NOT out STREQUAL "")
  message(FATAL_ERROR "--open printed '${out}' and '${err}'")
endif()
