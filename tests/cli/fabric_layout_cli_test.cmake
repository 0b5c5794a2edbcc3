# hxr4c --fabric-layout, --split-for-roll and --buying-list as a user runs them: the layout as DXF
# with the roll's layer and as SVG saying what to buy, the pattern's wider pieces in strips on a
# narrow roll, the buying list's fabric and lines, and names of another kind refused. Run with
# -DHXR4C=<path of hxr4c> -DWORK=<scratch folder>.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run_hxr4c expect_rc)
  execute_process(COMMAND ${HXR4C} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expect_rc)
    message(FATAL_ERROR "hxr4c ${ARGN}: exit ${rc}, expected ${expect_rc}\n${err}")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()

run_hxr4c(0 --decimal-mark . --fabric-layout "${WORK}/layout.dxf" --fabric-layout "${WORK}/layout.svg"
          --buying-list "${WORK}/buying.csv")
file(READ "${WORK}/layout.dxf" dxf)
if(NOT dxf MATCHES "\nROLL\n" OR NOT dxf MATCHES "\nCUT\n")
  message(FATAL_ERROR "the layout's DXF has no ROLL or CUT layer")
endif()
file(READ "${WORK}/layout.svg" svg)
if(NOT svg MATCHES "roll 150 cm wide: [0-9.]+ m used, buy [0-9]+\\.[0-9]0 m \\(10 % spare\\)")
  message(FATAL_ERROR "the layout's SVG does not say what to buy")
endif()
file(READ "${WORK}/buying.csv" csv)
if(NOT csv MATCHES "\nfabric: [^,]+,[0-9]+\\.[0-9]0,m," OR NOT csv MATCHES "\nline: [^,]+,[0-9]+,m,"
   OR NOT csv MATCHES "\npull at 8 m/s,[0-9.]+,daN,design wind")
  message(FATAL_ERROR "the buying list lacks its fabric, lines or pull:\n${csv}")
endif()

# On an 80 cm roll the centre panel (95 cm with its allowances) is cut in two strips.
file(WRITE "${WORK}/narrow.conf" "roll width = 80\nline = braid 100; 100; 5; 1\n")
run_hxr4c(0 --decimal-mark . --materials "${WORK}/narrow.conf" --split-for-roll on
          --pattern "${WORK}/split.dxf" --split-for-roll off --pattern "${WORK}/whole.dxf")
file(READ "${WORK}/split.dxf" split)
file(READ "${WORK}/whole.dxf" whole)
if(NOT split MATCHES "join to strip 2" OR NOT split MATCHES "centre panel, strip 1 of 2"
   OR whole MATCHES "join to strip")
  message(FATAL_ERROR "--split-for-roll on did not split the panel for an 80 cm roll, or off did")
endif()

run_hxr4c(2 --fabric-layout "${WORK}/layout.png")
if(NOT err MATCHES "--fabric-layout: the layout's name ends in")
  message(FATAL_ERROR "a layout named .png printed '${err}'")
endif()
run_hxr4c(2 --buying-list "${WORK}/buying.txt")
run_hxr4c(2 --split-for-roll maybe)
