# Runs the batch tool's --export and --import as a user would: exit codes, the messages on stderr,
# and the bytes on disk. HXR4C is the tool, DATA the fixtures folder, WORK a scratch folder.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run expected_rc)
  execute_process(COMMAND ${HXR4C} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL expected_rc)
    message(FATAL_ERROR "hxr4c ${ARGN} exited ${rc}, not ${expected_rc}; stderr: ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_equal what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}:\n  got      '${actual}'\n  expected '${expected}'")
  endif()
endfunction()

function(expect_same_file a b)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${a}" "${b}" RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${a} and ${b} differ")
  endif()
endfunction()

# The start-up kite: 93 lines, each ended by CR LF, as on any machine with that mark.
run(0 --decimal-mark . --export "${WORK}/start.HXR4C.txt" --state -)
expect_equal("stderr of a clean export" "${err}" "")
string(JSON caption GET "${out}" caption)
expect_equal("caption after export" "${caption}" "Kestrin Para Wing (model 4C) - start.HXR4C.txt")
# Counted on the hex form, as file(READ) drops CRs in text; the file is ASCII, so a match of
# "0d" or "0a" cannot straddle two bytes.
file(READ "${WORK}/start.HXR4C.txt" hex HEX)
foreach(pair 0d0a 0d 0a)
  string(REGEX MATCHALL "${pair}" found "${hex}")
  list(LENGTH found count)
  expect_equal("count of ${pair}" "${count}" "93")
endforeach()
expect_same_file("${WORK}/start.HXR4C.txt" "${DATA}/startup_point.HXR4C.txt")

# A comma file reads on a point machine without a message and writes the point file again.
run(0 --decimal-mark . --import "${DATA}/startup_comma.HXR4C.txt"
    --export "${WORK}/again.HXR4C.txt")
expect_equal("stderr of a clean import" "${err}" "")
expect_same_file("${WORK}/again.HXR4C.txt" "${DATA}/startup_point.HXR4C.txt")
run(0 --decimal-mark , --import "${DATA}/startup_lf.HXR4C.txt" --export "${WORK}/c.HXR4C.txt")
expect_same_file("${WORK}/c.HXR4C.txt" "${DATA}/startup_comma.HXR4C.txt")

# Every message on its own line, in order; the tool goes on and ends with 0.
run(0 --decimal-mark . --import "${DATA}/bad_values.HXR4C.txt" --state -)
expect_equal("messages" "${err}"
  "message: error line 9 : expected positive value\nmessage: error line 44 : expected  0 or 1 for brake value\n")
string(JSON caption GET "${out}" caption)
expect_equal("caption after import" "${caption}" "Kestrin Para Wing (model 4C) - bad_values.HXR4C.txt")
run(0 --import "${DATA}/a_count_13.HXR4C.txt")
expect_equal("count message" "${err}"
  "message: error line 33 : expected A bridles number from 1 to 12\n")

# Actions run left to right.
run(0 --decimal-mark . --export "${WORK}/a.txt" --set A=150 --export "${WORK}/b")
file(STRINGS "${WORK}/a.txt" a_line REGEX "^A =")
file(STRINGS "${WORK}/b" b_line REGEX "^A =")
expect_equal("A before the edit" "${a_line}" "A =\t138.00")
expect_equal("A after the edit" "${b_line}" "A =\t150.00")

# An export replaces a longer old file whole and leaves no temporary file beside it.
string(REPEAT "old kite " 1000 old)
file(WRITE "${WORK}/replace.txt" "${old}")
run(0 --decimal-mark . --export "${WORK}/replace.txt")
expect_same_file("${WORK}/replace.txt" "${DATA}/startup_point.HXR4C.txt")
file(GLOB leftovers "${WORK}/replace.txt?*")
expect_equal("temporary files" "${leftovers}" "")

# A path that cannot be written or read ends the tool with its message and status 1.
run(1 --export "${WORK}/no/such/folder/kite.txt" --state "${WORK}/after.json")
expect_equal("unwritable" "${err}"
  "message: The dimension file could not be written: ${WORK}/no/such/folder/kite.txt: No such file or directory\n")
if(EXISTS "${WORK}/after.json")
  message(FATAL_ERROR "the tool went on after a failed export")
endif()
file(MAKE_DIRECTORY "${WORK}/folder")
run(1 --export "${WORK}/folder")
if(NOT IS_DIRECTORY "${WORK}/folder")
  message(FATAL_ERROR "an export replaced a folder")
endif()
run(1 --import "${WORK}/missing.txt")
expect_equal("unreadable" "${err}"
  "message: The dimension file could not be read: ${WORK}/missing.txt: No such file or directory\n")
run(2 --export "")
