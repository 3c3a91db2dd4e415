# How a folder becomes a library or a program. Sources are found by folder, so a new class needs no
# entry in any list.

# Compiles the headers once; other targets borrow the result with use_precompiled().
function(add_precompiled name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

function(use_precompiled target precompiled)
  target_precompile_headers(${target} REUSE_FROM ${precompiled})
endfunction()

# A precompiled header is usable only under the flags that it was made with, so the flags that some
# libraries ask for are given to everything.
include_directories(${PROJECT_SOURCE_DIR})
add_compile_definitions(FMT_SHARED GTEST_HAS_PTHREAD=1 _DEFAULT_SOURCE _REENTRANT _XOPEN_SOURCE=600)
link_libraries(Threads::Threads)

# Not all of fmt or JSON: their templates would be instantiated again in every file, at a second each.
set(COMMON_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map>
    <unordered_set> <utility> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)
add_precompiled(common_headers ${COMMON_HEADERS})

# The .cpp files in and below the folders, without any main.cpp.
function(find_sources result)
  cmake_parse_arguments(ARG "" "" "FOLDER;EXCEPT" ${ARGN})
  set(found "")
  foreach(folder IN LISTS ARG_FOLDER)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    foreach(except IN LISTS ARG_EXCEPT)
      list(FILTER sources EXCLUDE REGEX "/${folder}/${except}/")
    endforeach()
    list(APPEND found ${sources})
  endforeach()
  list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# add_layer(name FOLDER folder... [EXCEPT subfolder...] [USES target...] [PRIVATE library...]
#           [PRECOMPILED target] [IN_PROGRAM])
#
# A layer is an object library whose objects go to whatever links it, directly or not: an archive
# would let the linker drop the classes that only content names. The sanitized build makes each layer
# a shared library instead, as the sanitizers' checks make the code several times larger and a copy in
# each of twenty programs would take over ten gigabytes of disk. A layer marked IN_PROGRAM stays objects
# there too: the test framework, which it links, must have one copy in each program.
function(add_layer name)
  cmake_parse_arguments(ARG "IN_PROGRAM" "PRECOMPILED" "FOLDER;EXCEPT;USES;PRIVATE" ${ARGN})
  find_sources(sources FOLDER ${ARG_FOLDER} EXCEPT ${ARG_EXCEPT})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${ARG_USES})
  if(NOT sources)
    return()
  endif()
  if(NOT ARG_PRECOMPILED)
    set(ARG_PRECOMPILED common_headers)
  endif()
  if(SOLITAIRE_SANITIZE AND NOT ARG_IN_PROGRAM)
    add_library(${name}_objects SHARED ${sources})
    target_link_libraries(${name} INTERFACE ${name}_objects)
  else()
    add_library(${name}_objects OBJECT ${sources})
    target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
  endif()
  target_link_libraries(${name}_objects PRIVATE ${ARG_USES} ${ARG_PRIVATE})
  use_precompiled(${name}_objects ${ARG_PRECOMPILED})
  foreach(library IN LISTS ARG_PRIVATE)
    target_link_libraries(${name} INTERFACE $<LINK_ONLY:${library}>)
  endforeach()
endfunction()

# What every program of the sanitized build is linked with.
set(PROGRAM_SOURCES $<$<BOOL:${SOLITAIRE_SANITIZE}>:${PROJECT_SOURCE_DIR}/cmake/sanitizer_defaults.cpp>)

# add_program(name MAIN file USES target...)
function(add_program name)
  cmake_parse_arguments(ARG "" "MAIN" "USES" ${ARGN})
  add_executable(${name} ${ARG_MAIN} ${PROGRAM_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_USES})
  use_precompiled(${name} common_headers)
endfunction()
