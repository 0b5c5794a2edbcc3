# The batch tool's check of a built kite's measured lines, read from the cutting list's CSV.
# Run with -DHXR4C=<path of hxr4c> -DWORK=<scratch folder>.

function(run_hxr4c mark expect_rc)
  execute_process(COMMAND ${HXR4C} --decimal-mark ${mark} ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expect_rc)
    message(FATAL_ERROR "hxr4c ${ARGN}: exit ${rc}, expected ${expect_rc}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

foreach(mark . ,)
  if(mark STREQUAL ",")
    set(sep ";")
  else()
    set(sep ",")
  endif()
  run_hxr4c(${mark} 0 --cutting-list ${WORK}/list.csv)
  file(READ ${WORK}/list.csv list)

  # The list as it was cut flags nothing and leaves the design's kite.
  run_hxr4c(${mark} 0 --measured ${WORK}/list.csv --state ${WORK}/measured.json)
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "the design's own lengths flagged: ${out}")
  endif()
  run_hxr4c(${mark} 0 --state ${WORK}/design.json)
  file(READ ${WORK}/measured.json measured)
  file(READ ${WORK}/design.json design)
  if(NOT measured STREQUAL design)
    message(FATAL_ERROR "the design's own lengths changed the kite (mark ${mark})")
  endif()

  # A3 2 cm long: that line alone, and the kite a user gets by typing the length.
  string(REPLACE "\nA3${sep}bridle${sep}${sep}${sep}${sep}2${sep}170${mark}40"
    "\nA3${sep}bridle${sep}${sep}${sep}${sep}2${sep}172${mark}40" long "${list}")
  file(WRITE ${WORK}/long.csv "${long}")
  run_hxr4c(${mark} 0 --measured ${WORK}/long.csv --state ${WORK}/measured.json)
  if(NOT out STREQUAL "A3\t170${mark}40\t172${mark}40\t+2${mark}00\n")
    message(FATAL_ERROR "A3 2 cm long printed '${out}'")
  endif()
  run_hxr4c(${mark} 0 --set A_length[2]=172${mark}40 --state ${WORK}/typed.json)
  file(READ ${WORK}/measured.json measured)
  file(READ ${WORK}/typed.json typed)
  if(NOT measured STREQUAL typed)
    message(FATAL_ERROR "the measured kite is not the kite with A3 typed (mark ${mark})")
  endif()

  # A line the kite has not, and a length that is no number, are named.
  file(WRITE ${WORK}/unknown.csv "line${sep}finished (cm)\nA3${sep}170${mark}40\nQ7${sep}10\n")
  run_hxr4c(${mark} 1 --measured ${WORK}/unknown.csv)
  if(NOT err MATCHES "line Q7: no line of that name")
    message(FATAL_ERROR "an unknown line said '${err}'")
  endif()
  file(WRITE ${WORK}/unreadable.csv "line${sep}finished (cm)\nB2${sep}12 cm\n")
  run_hxr4c(${mark} 1 --measured ${WORK}/unreadable.csv)
  if(NOT err MATCHES "line B2: \"12 cm\" is not a length in cm")
    message(FATAL_ERROR "an unreadable length said '${err}'")
  endif()
endforeach()
