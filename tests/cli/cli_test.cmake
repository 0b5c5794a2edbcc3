# The batch tool as a user runs it: exit statuses, stderr lines and the state it writes.
# Run with -DHXR4C=<path of hxr4c> -DWORK=<scratch folder>.

function(run_hxr4c)
  cmake_parse_arguments(RUN "" "EXPECT_RC" "ARGS" ${ARGN})
  execute_process(COMMAND ${HXR4C} --decimal-mark . ${RUN_ARGS}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL RUN_EXPECT_RC)
    message(FATAL_ERROR "hxr4c ${RUN_ARGS}: exit ${rc}, expected ${RUN_EXPECT_RC}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_field json name expected)
  string(JSON text GET "${json}" fields "${name}" text)
  if(NOT text STREQUAL expected)
    message(FATAL_ERROR "${name} shows '${text}', expected '${expected}'")
  endif()
endfunction()

# Start-up state and the first redraw.
run_hxr4c(EXPECT_RC 0 ARGS --state -)
expect_field("${out}" A "138.00")
expect_field("${out}" "C_length[7]" "144.51")
expect_field("${out}" AoA "6.5°")
expect_field("${out}" Thickness "13.5%")
string(JSON color GET "${out}" fields "A_length[0]" color)
if(NOT color STREQUAL "#000000")
  message(FATAL_ERROR "A_length[0] colour ${color}")
endif()
string(JSON color TYPE "${out}" fields "A" color)
if(NOT color STREQUAL "NULL")
  message(FATAL_ERROR "A has a colour before anything set one")
endif()

# Actions run left to right; a paste then leaving the field rescales.
run_hxr4c(EXPECT_RC 0 ARGS --set A=276 --state - --set A=69)
expect_field("${out}" B "184.00")
run_hxr4c(EXPECT_RC 0 ARGS --set A=69 --state -)
expect_field("${out}" "A_length[0]" "81.45")

# Typing goes through the key filter, one beep line for each refused key. A typed mark of either
# kind goes in as the machine's; a second one is refused.
function(expect_typed mark field keys expected beeps)
  run_hxr4c(EXPECT_RC 0 ARGS --decimal-mark ${mark} --type "${field}=${keys}" --state -)
  expect_field("${out}" "${field}" "${expected}")
  string(REGEX MATCHALL "beep\n" beep_lines "${err}")
  list(LENGTH beep_lines heard)
  if(NOT heard EQUAL beeps OR NOT err MATCHES "^(beep\n)*$")
    message(FATAL_ERROR "typing ${keys} into ${field} with mark ${mark} printed '${err}'")
  endif()
endfunction()
expect_typed("." "B_length[2]" "12.5" "12.50" 0)
expect_typed("." "B_length[2]" "170.5" "170.50" 0)
expect_typed("." "A_length[0]" "99..5" "99.50" 1)
expect_typed("." "handle[0]" "3.25" "3.25" 0)
expect_typed("." "A_length[0]" "170,5" "170.50" 0)
expect_typed("." "A_length[0]" "17,0.5" "17.05" 1)
expect_typed("." A "12.5" "12.50" 0)
expect_typed("," "B_length[2]" "170,5" "170,50" 0)
expect_typed("," "A_length[0]" "99,,5" "99,50" 1)
expect_typed("," "handle[0]" "3,25" "3,25" 0)
expect_typed("," "handle[0]" "3.25" "3,25" 0)
expect_typed("," A "150.5" "150,50" 0)

# A paste of anything but a number the key filter lets through empties the field, which its
# commit refills: a bridle length from its reference.
run_hxr4c(EXPECT_RC 0 ARGS --set "B_length[2]=-5" --state -)
expect_field("${out}" "B_length[2]" "150.39")
run_hxr4c(EXPECT_RC 0 ARGS --decimal-mark , --set "B_length[2]=12,5" --state -)
expect_field("${out}" "B_length[2]" "12,50")

# Clicks: a toggle redraws; a disabled box cannot be reached and says so on stderr.
run_hxr4c(EXPECT_RC 0 ARGS --click "Check_brake_A[10]" --click "Check_brake_A[11]" --state -)
string(JSON visible GET "${out}" fields "handle[0]" visible)
if(visible)
  message(FATAL_ERROR "the handle stays visible without a brake line")
endif()
run_hxr4c(EXPECT_RC 0 ARGS --click "Check_brake_A[0]" --state -)
string(JSON value GET "${out}" checks "Check_brake_A[0]" value)
if(NOT value EQUAL 0 OR err STREQUAL "" OR err MATCHES "^message:")
  message(FATAL_ERROR "a click on a disabled box: value ${value}, stderr '${err}'")
endif()
run_hxr4c(EXPECT_RC 0 ARGS --click "bridling_Option[1]" --set A=200 --state -)
expect_field("${out}" A "138.00")
string(JSON shown GET "${out}" fields A_pri visible)
if(NOT shown)
  message(FATAL_ERROR "cascade bridling hides the primaries")
endif()

# The bridle count dialog.
run_hxr4c(EXPECT_RC 0 ARGS --bridles C=7,B=4 --state -)
expect_field("${out}" B_B "34.50")
expect_field("${out}" C_C "14.52")
string(JSON visible GET "${out}" fields "B_length[4]" visible)
if(visible)
  message(FATAL_ERROR "B_length[4] still shown with four B bridles")
endif()

# The trial's kite: new counts leave C7 and C8 red; --fit, with or without its rows, gives lengths
# with nothing red and says what it changed. A --fit before the next option takes no rows.
foreach(fit "--fit" "--fit;B,C")
  run_hxr4c(EXPECT_RC 0 ARGS --set A=150 --bridles C=8,B=5 ${fit} --state -)
  if(NOT err MATCHES "--fit: B1–B5, C1–C8 fitted, largest change [0-9.]+ cm; largest gap from the profile 0\\.[0-9]+ mm")
    message(FATAL_ERROR "${fit} said '${err}'")
  endif()
  if(out MATCHES "#ff0000")
    message(FATAL_ERROR "${fit} left a red length")
  endif()
endforeach()
run_hxr4c(EXPECT_RC 0 ARGS --fit)
if(NOT err MATCHES "there is nothing to fit")
  message(FATAL_ERROR "--fit of the start-up kite said '${err}'")
endif()

# Usage errors: exit 2 before any action runs.
file(REMOVE "${WORK}/state.json")
foreach(bad "--click;Nothing" "--bridles;C=9,B=6" "--bridles;B=3" "--set;Nope=1" "--set;A"
            "--frobnicate;x" "--state" "--fit;A" "--fit;C,C")
  run_hxr4c(EXPECT_RC 2 ARGS --state "${WORK}/state.json" ${bad})
  if(EXISTS "${WORK}/state.json")
    message(FATAL_ERROR "'${bad}' ran an action before the usage error")
  endif()
endforeach()

# A state that cannot be written ends the tool with status 1.
run_hxr4c(EXPECT_RC 1 ARGS --state "${WORK}/no/such/folder/state.json")
run_hxr4c(EXPECT_RC 0 ARGS --help)
run_hxr4c(EXPECT_RC 0 ARGS --version)
if(NOT out MATCHES "2\\.1\\.3")
  message(FATAL_ERROR "--version printed '${out}'")
endif()

# The state file round trip: a kite brought back from its state writes the same state, the same
# dimension file and the same 3D world, in both modes and with both decimal marks.
function(expect_same_file a b)
  file(READ "${a}" first)
  file(READ "${b}" second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "${a} and ${b} differ")
  endif()
endfunction()
foreach(mark . ,)
  foreach(mode 0 1)
    set(kept "${WORK}/kept_${mode}")
    set(again "${WORK}/again_${mode}")
    run_hxr4c(EXPECT_RC 0 ARGS --decimal-mark ${mark} --set A=150 --bridles C=7,B=5
              --click "Check_brake_C[5]" --type "B_length[1]=140${mark}5"
              --click "bridling_Option[${mode}]" --state "${kept}.json"
              --export "${kept}.HXR4C.txt" --vrml "${kept}.wrl")
    if(NOT err STREQUAL "")
      message(FATAL_ERROR "the kite to keep: ${err}")
    endif()
    run_hxr4c(EXPECT_RC 0 ARGS --decimal-mark ${mark} --restore "${kept}.json"
              --state "${again}.json" --export "${again}.HXR4C.txt" --vrml "${again}.wrl")
    foreach(kind json HXR4C.txt wrl)
      expect_same_file("${kept}.${kind}" "${again}.${kind}")
    endforeach()
    # Undo takes the kite back to the start-up kite's state.
    run_hxr4c(EXPECT_RC 0 ARGS --decimal-mark ${mark} --state "${WORK}/start.json")
    run_hxr4c(EXPECT_RC 0 ARGS --decimal-mark ${mark} --restore "${kept}.json" --undo
              --state "${again}.json")
    expect_same_file("${WORK}/start.json" "${again}.json")
  endforeach()
endforeach()

# A state file cut short ends the tool with status 1 and a message naming it and the reason.
file(READ "${WORK}/kept_0.json" whole)
string(SUBSTRING "${whole}" 0 1000 cut)
file(WRITE "${WORK}/cut.json" "${cut}")
run_hxr4c(EXPECT_RC 1 ARGS --restore "${WORK}/cut.json" --state -)
if(NOT err MATCHES "cut\\.json" OR NOT err MATCHES "cut short" OR NOT out STREQUAL "")
  message(FATAL_ERROR "a cut state file: stdout '${out}', stderr '${err}'")
endif()
