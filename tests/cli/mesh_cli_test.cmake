# hxr4c --gltf and --obj as a user runs them: the files are written whole or not at all, an OBJ
# gets its materials beside it, a kite without a 3D model says why and the tool goes on, a path
# that cannot be written ends the tool. Run with -DHXR4C=<path of hxr4c> -DWORK=<scratch folder>.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run_hxr4c expect_rc)
  execute_process(COMMAND ${HXR4C} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expect_rc)
    message(FATAL_ERROR "hxr4c ${ARGN}: exit ${rc}, expected ${expect_rc}\n${err}")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()

# The option, not the name, picks the format.
run_hxr4c(0 --decimal-mark . --gltf "${WORK}/kite.model" --obj "${WORK}/kite.obj")
if(NOT err STREQUAL "")
  message(FATAL_ERROR "writing the start-up kite's mesh printed '${err}'")
endif()
file(READ "${WORK}/kite.model" magic LIMIT 4 HEX)
file(STRINGS "${WORK}/kite.obj" mtllib REGEX "^mtllib ")
# "glTF", read as bytes.
if(NOT magic STREQUAL "676c5446" OR NOT mtllib STREQUAL "mtllib kite.mtl" OR NOT EXISTS "${WORK}/kite.mtl")
  message(FATAL_ERROR "the files start with '${magic}' and '${mtllib}'")
endif()

# Both formats the same on a decimal-comma machine.
file(MAKE_DIRECTORY "${WORK}/comma")
run_hxr4c(0 --decimal-mark , --gltf "${WORK}/comma/kite.model" --obj "${WORK}/comma/kite.obj")
foreach(name kite.model kite.obj kite.mtl)
  file(SHA256 "${WORK}/${name}" point)
  file(SHA256 "${WORK}/comma/${name}" comma)
  if(NOT point STREQUAL comma)
    message(FATAL_ERROR "a decimal-comma machine writes another ${name}")
  endif()
endforeach()

# A kite without a model: the world's message for each, no file, the tool goes on.
run_hxr4c(0 --decimal-mark . --click "bridling_Option[1]" --set C_C=1 --click plot
          --gltf "${WORK}/none.glb" --obj "${WORK}/none.obj" --state "${WORK}/after.json")
set(line "message: The 3D model could not be built for this kite: [^\n]+\\. No file was written\\.\n")
if(NOT err MATCHES "^${line}${line}$")
  message(FATAL_ERROR "a kite without a model printed '${err}'")
endif()
if(EXISTS "${WORK}/none.glb" OR EXISTS "${WORK}/none.obj" OR EXISTS "${WORK}/none.mtl"
   OR NOT EXISTS "${WORK}/after.json")
  message(FATAL_ERROR "a kite without a model wrote a file or stopped the tool")
endif()

# A path that cannot be written: its message, then exit 1.
foreach(option --gltf --obj)
  run_hxr4c(1 --decimal-mark . ${option} "${WORK}/no/such/folder/kite.x")
  if(NOT err MATCHES "^message: The 3D model could not be written: ")
    message(FATAL_ERROR "${option} to an unwritable path printed '${err}'")
  endif()
endforeach()
