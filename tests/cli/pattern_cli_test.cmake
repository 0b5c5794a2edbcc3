# hxr4c --pattern as a user runs it: DXF and SVG by the name, the same geometry on a decimal-comma
# machine with the label's length in its notation, the bridles of new counts labelled as their
# brake boxes say in the pattern and the cutting list, a kite without a 3D model says why and
# writes nothing while the tool goes on, a name of another kind is a usage error and a path that
# cannot be written ends the tool. Run with -DHXR4C=<path of hxr4c> -DWORK=<scratch folder>.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run_hxr4c expect_rc)
  execute_process(COMMAND ${HXR4C} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expect_rc)
    message(FATAL_ERROR "hxr4c ${ARGN}: exit ${rc}, expected ${expect_rc}\n${err}")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()

run_hxr4c(0 --decimal-mark . --pattern "${WORK}/kite.dxf" --pattern "${WORK}/kite.svg")
if(NOT err STREQUAL "")
  message(FATAL_ERROR "writing the start-up kite's pattern printed '${err}'")
endif()
file(READ "${WORK}/kite.dxf" dxf)
file(READ "${WORK}/kite.svg" svg)
if(NOT dxf MATCHES "\\$INSUNITS\n 70\n4\n" OR NOT dxf MATCHES "A = 138\\.00 cm"
   OR NOT dxf MATCHES "LWPOLYLINE")
  message(FATAL_ERROR "the DXF lacks its units, its label or its outlines")
endif()
if(NOT svg MATCHES "^<\\?xml" OR NOT svg MATCHES "width=\"[0-9.]+mm\"" OR NOT svg MATCHES "<g id=\"CUT\"")
  message(FATAL_ERROR "the SVG is not a drawing in millimetres with its layers")
endif()

# A decimal comma changes the label's length and nothing else.
run_hxr4c(0 --decimal-mark , --pattern "${WORK}/comma.dxf")
file(READ "${WORK}/comma.dxf" comma)
string(REPLACE "A = 138,00 cm" "A = 138.00 cm" comma "${comma}")
if(NOT comma STREQUAL dxf)
  message(FATAL_ERROR "a decimal-comma machine draws another pattern")
endif()

# After OK of the Bridles dialog every output reads the new counts: C7 and C8, whose brake boxes
# are checked, are brake lines on the pattern and in the cutting list, and row B ends at B5.
run_hxr4c(0 --decimal-mark . --bridles C=8,B=5 --pattern "${WORK}/counts.dxf"
          --cutting-list "${WORK}/counts.csv")
file(READ "${WORK}/counts.dxf" counts)
# A text's words follow its group code 1; a 5 comes before an entity's handle, which may read B6.
foreach(tab "C7 brake" "C8 brake" "B5")
  if(NOT counts MATCHES "\n  1\n${tab}\n")
    message(FATAL_ERROR "after --bridles C=8,B=5 the pattern has no tab '${tab}'")
  endif()
endforeach()
if(counts MATCHES "\n  1\nC[78]\n" OR counts MATCHES "\n  1\nB6\n")
  message(FATAL_ERROR "after --bridles C=8,B=5 the pattern keeps the last redraw's labels")
endif()
file(STRINGS "${WORK}/counts.csv" brakes REGEX "^C[78],bridle,,brake line,")
list(LENGTH brakes brake_count)
if(NOT brake_count EQUAL 2)
  message(FATAL_ERROR "after --bridles C=8,B=5 the cutting list has ${brake_count} of C7 and C8 as brake lines")
endif()

# A kite without a model: the message, no file, the tool goes on to the state.
run_hxr4c(0 --decimal-mark . --click "bridling_Option[1]" --set C_C=1 --click plot
          --pattern "${WORK}/none.dxf" --state "${WORK}/after.json")
if(NOT err MATCHES "^message: The canopy pattern could not be made for this kite: the kite has no 3D model: [^\n]+\\. No file was written\\.\n$")
  message(FATAL_ERROR "a kite without a model printed '${err}'")
endif()
if(EXISTS "${WORK}/none.dxf" OR NOT EXISTS "${WORK}/after.json")
  message(FATAL_ERROR "a kite without a model wrote a pattern or stopped the tool")
endif()

# A name of another kind is a usage error, before anything runs.
run_hxr4c(2 --pattern "${WORK}/kite.png")
if(NOT err MATCHES "--pattern: the pattern's name ends in")
  message(FATAL_ERROR "a pattern named .png printed '${err}'")
endif()

run_hxr4c(1 --decimal-mark . --pattern "${WORK}/no/such/folder/kite.dxf")
if(NOT err MATCHES "^message: The canopy pattern could not be written: ")
  message(FATAL_ERROR "a pattern to an unwritable path printed '${err}'")
endif()
