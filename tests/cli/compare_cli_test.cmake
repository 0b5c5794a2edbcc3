# The batch tool's comparison of the kite with a dimension file: nothing printed for the kite's
# own file, one line per difference and per line to re-tie for another, the CSV with the same
# differences, the kite itself unchanged, and a file the import refuses ending the tool.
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

function(expect_in text part what)
  string(FIND "${text}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: '${part}' not in\n${text}")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

foreach(mark . ,)
  run_hxr4c(${mark} 0 --export ${WORK}/start.HXR4C.txt)
  run_hxr4c(${mark} 0 --set A_length[2]=171${mark}60 --export ${WORK}/other.HXR4C.txt)

  # The kite against its own file: nothing differs, and the tool goes on.
  run_hxr4c(${mark} 0 --compare ${WORK}/start.HXR4C.txt --csv ${WORK}/same.csv)
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "the kite against itself printed '${out}'")
  endif()
  file(READ ${WORK}/same.csv same)
  if(same MATCHES ",1,")
    message(FATAL_ERROR "the kite against itself has a row that differs:\n${same}")
  endif()

  # A3 1.20 cm longer in the other kite: its row, its line to re-tie, and the CSV saying both.
  run_hxr4c(${mark} 0 --compare ${WORK}/other.HXR4C.txt --csv - --state ${WORK}/after.json)
  expect_in("\n${out}" "\nA3\t170${mark}40\t171${mark}60\t+1${mark}20\n" "the A3 row")
  expect_in("${out}" "\nA3: +1${mark}20 cm, re-tie\n" "the A3 line")
  expect_in("${out}" "part,name,this,other,difference,percent,differs,change\n" "the CSV")
  expect_in("${out}" "\ninput,A3,170.40,171.60,1.20,0.70,1,\n" "the CSV's A3 row")
  expect_in("${out}" "\nline,A3," "the CSV's A3 line")
  expect_in("${out}" ",1.20,,1,re-tie\n" "the CSV's A3 line")
  # Every difference printed is a row of the CSV that differs.
  string(REGEX MATCHALL "[^\n]+\t[^\n]*\t[^\n]*\t[^\n]*\n" printed "${out}")
  foreach(line IN LISTS printed)
    string(REGEX REPLACE "\t.*" "" name "${line}")
    expect_in("${out}" ",${name}," "the CSV's row of ${name}")
  endforeach()
  run_hxr4c(${mark} 0 --state ${WORK}/before.json)
  file(READ ${WORK}/before.json before)
  file(READ ${WORK}/after.json after)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "--compare changed the kite (mark ${mark})")
  endif()

  # A file the import stops in gives the import's message and ends the tool.
  file(WRITE ${WORK}/damaged.HXR4C.txt "not a dimension file\r\n")
  run_hxr4c(${mark} 1 --compare ${WORK}/damaged.HXR4C.txt --state -)
  expect_in("${err}" "incorrect import file format" "a damaged file")
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "a damaged file went on: '${out}'")
  endif()
  run_hxr4c(${mark} 1 --compare ${WORK}/none.HXR4C.txt)
  expect_in("${err}" "The dimension file could not be read" "a missing file")
endforeach()
