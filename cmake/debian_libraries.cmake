# The libraries the core links, all from Debian's packages: nlohmann-json, {fmt} and fast_float
# header-only as shipped, Clipper and dxflib as shared libraries natively. A WebAssembly build
# cannot use the machine's /usr/include as a whole (its C library would shadow emscripten's), so
# it sees only these libraries' own header folders, through links in the build folder, and
# compiles Clipper and dxflib from Debian's source packages (HXR4C_DEBIAN_SOURCE, unpacked by
# apt-get source; scripts/web fetches them).

if(EMSCRIPTEN)
  set(HXR4C_DEBIAN_INCLUDE ${CMAKE_BINARY_DIR}/debian-include)
  foreach(folder fmt fast_float nlohmann)
    if(NOT EXISTS /usr/include/${folder})
      message(FATAL_ERROR "/usr/include/${folder} is missing: install Debian's package of it "
        "(scripts/web does)")
    endif()
    file(MAKE_DIRECTORY ${HXR4C_DEBIAN_INCLUDE})
    file(CREATE_LINK /usr/include/${folder} ${HXR4C_DEBIAN_INCLUDE}/${folder} SYMBOLIC)
  endforeach()

  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
  target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE
    ${HXR4C_DEBIAN_INCLUDE})

  set(HXR4C_DEBIAN_SOURCE "" CACHE PATH
    "Folder holding Debian's source packages of libpolyclipping and dxflib, unpacked")
  file(GLOB clipper_source ${HXR4C_DEBIAN_SOURCE}/libpolyclipping-*/cpp/clipper.cpp)
  file(GLOB dxflib_folder LIST_DIRECTORIES true ${HXR4C_DEBIAN_SOURCE}/dxflib-*/src)
  if(NOT clipper_source OR NOT dxflib_folder)
    message(FATAL_ERROR "Debian's sources of polyclipping and dxflib are not in "
      "HXR4C_DEBIAN_SOURCE='${HXR4C_DEBIAN_SOURCE}' (scripts/web fetches them)")
  endif()
  # Their headers under the names Debian's -dev packages install them as.
  get_filename_component(clipper_folder ${clipper_source} DIRECTORY)
  file(MAKE_DIRECTORY ${HXR4C_DEBIAN_INCLUDE}/polyclipping ${HXR4C_DEBIAN_INCLUDE}/dxflib)
  file(CREATE_LINK ${clipper_folder}/clipper.hpp ${HXR4C_DEBIAN_INCLUDE}/polyclipping/clipper.hpp
    SYMBOLIC)
  file(GLOB dxflib_headers ${dxflib_folder}/*.h)
  foreach(header ${dxflib_headers})
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${HXR4C_DEBIAN_INCLUDE}/dxflib/${name} SYMBOLIC)
  endforeach()
  file(GLOB dxflib_sources ${dxflib_folder}/*.cpp)

  add_library(hxr4c_polyclipping STATIC ${clipper_source})
  target_include_directories(hxr4c_polyclipping SYSTEM PUBLIC ${HXR4C_DEBIAN_INCLUDE}/polyclipping)
  add_library(hxr4c_dxflib STATIC ${dxflib_sources})
  target_include_directories(hxr4c_dxflib SYSTEM PUBLIC ${HXR4C_DEBIAN_INCLUDE}/dxflib
    ${HXR4C_DEBIAN_INCLUDE})
  # Not our code: its warnings are Debian's to fix.
  target_compile_options(hxr4c_polyclipping PRIVATE -w)
  target_compile_options(hxr4c_dxflib PRIVATE -w)

  add_library(hxr4c_number_libraries INTERFACE)
  target_include_directories(hxr4c_number_libraries SYSTEM INTERFACE ${HXR4C_DEBIAN_INCLUDE})
else()
  find_package(nlohmann_json 3 REQUIRED GLOBAL)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(POLYCLIPPING REQUIRED IMPORTED_TARGET GLOBAL polyclipping)
  pkg_check_modules(DXFLIB REQUIRED IMPORTED_TARGET GLOBAL dxflib)
  add_library(hxr4c_polyclipping INTERFACE)
  target_link_libraries(hxr4c_polyclipping INTERFACE PkgConfig::POLYCLIPPING)
  add_library(hxr4c_dxflib INTERFACE)
  target_link_libraries(hxr4c_dxflib INTERFACE PkgConfig::DXFLIB)

  find_path(HXR4C_FMT_INCLUDE fmt/format-inl.h)
  find_path(HXR4C_FAST_FLOAT_INCLUDE fast_float/fast_float.h)
  if(NOT HXR4C_FMT_INCLUDE OR NOT HXR4C_FAST_FLOAT_INCLUDE)
    message(FATAL_ERROR "{fmt} and fast_float are missing: install libfmt-dev and "
      "libfast-float-dev (scripts/setup does)")
  endif()
  add_library(hxr4c_number_libraries INTERFACE)
  target_include_directories(hxr4c_number_libraries SYSTEM INTERFACE ${HXR4C_FMT_INCLUDE}
    ${HXR4C_FAST_FLOAT_INCLUDE})
endif()
