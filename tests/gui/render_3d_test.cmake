# hxr4c-calculator --render-3d as a user runs it: a PNG of the kite on a virtual X display, of a
# dimension file's kite when one is given, a usage error for a size that is not WxH, and a
# message and no file on a machine without any display.
# Run with -DCALCULATOR=<path> -DHXR4C=<path of the batch tool> -DWORK=<scratch folder>.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run_calculator expect_rc)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
    TIMEOUT 60)
  if(NOT rc STREQUAL expect_rc)
    message(FATAL_ERROR "${ARGN}: exit ${rc}, expected ${expect_rc}\n${err}")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_png path width height)
  file(READ "${path}" head LIMIT 24 HEX)
  # The PNG signature, then the IHDR chunk with the width and the height.
  math(EXPR w "${width}" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR h "${height}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" w "${w}")
  string(REPLACE "0x" "" h "${h}")
  string(LENGTH "${w}" wl)
  string(LENGTH "${h}" hl)
  math(EXPR wpad "8 - ${wl}")
  math(EXPR hpad "8 - ${hl}")
  string(REPEAT "0" ${wpad} wz)
  string(REPEAT "0" ${hpad} hz)
  if(NOT head STREQUAL "89504e470d0a1a0a0000000d49484452${wz}${w}${hz}${h}")
    message(FATAL_ERROR "${path} is not a ${width}x${height} PNG: ${head}")
  endif()
endfunction()

set(xvfb xvfb-run -a -n 391 -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb)
run_calculator(0 ${xvfb} ${CALCULATOR} --render-3d "${WORK}/front.png" --size 320x240)
expect_png("${WORK}/front.png" 320 240)
run_calculator(0 ${xvfb} ${CALCULATOR} --render-3d "${WORK}/default.png")
expect_png("${WORK}/default.png" 800 600)

# A dimension file's kite, larger than the start-up kite: another picture.
run_calculator(0 ${HXR4C} --decimal-mark . --set A=175 --export "${WORK}/big.HXR4C.txt")
run_calculator(0 ${xvfb} ${CALCULATOR} --render-3d "${WORK}/big.png" --size 320x240
  "${WORK}/big.HXR4C.txt")
expect_png("${WORK}/big.png" 320 240)
file(SHA256 "${WORK}/front.png" front)
file(SHA256 "${WORK}/big.png" big)
if(front STREQUAL big)
  message(FATAL_ERROR "the dimension file's kite was drawn as the start-up kite")
endif()

run_calculator(2 ${CALCULATOR} --render-3d "${WORK}/bad.png" --size 320by240)
if(NOT err MATCHES "^hxr4c-calculator: --size: expected WxH")
  message(FATAL_ERROR "a bad size printed '${err}'")
endif()

run_calculator(1 ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
  QT_QPA_PLATFORM=offscreen ${CALCULATOR} --render-3d "${WORK}/none.png")
if(NOT err MATCHES "no OpenGL on this display" OR EXISTS "${WORK}/none.png")
  message(FATAL_ERROR "without a display: '${err}'")
endif()
