# Language level, warnings, sanitizers, and the tools that keep builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

option(SOLITAIRE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wsuggest-override -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 reports these inside the standard library's own strings, optionals and vectors.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
  # Lets ccache see through the precompiled headers.
  add_compile_options(-fpch-preprocess)
endif()

if(SOLITAIRE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  # The layers are shared libraries here (layers.cmake). Every object is compiled for that, so that
  # programs and libraries share one precompiled header, and a library's symbols stay interposable: one
  # copy of an inline function's statics serves every library, as in the programs that players run.
  add_compile_options(-fPIC)
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,-Bno-symbolic")
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# For the game's own programs: their relative relocations, a megabyte at 24 bytes each, packed into a bitmap of a few
# kilobytes. The dynamic loader reads them all at the start, and what it has read stays resident. mold does not yet
# mark such a program for glibc, so these are linked by the GNU linker.
set(GAME_LINK_OPTIONS -fuse-ld=bfd LINKER:-z,pack-relative-relocs)

# The system maps a program's code 64 KiB at a time round each page that is touched, so the code that a level runs,
# strewn among the rest, kept nearly all of it resident. The release build gives each function a section of its own,
# and this list of those that the game runs from its start into a level, which scripts/order-code makes, has the
# linker lay them side by side before the rest. A function missing from it still works, lying among the others, and
# a name that is no longer there matches nothing. The other builds have no sections to lay out.
set(GAME_CODE_ORDER ${CMAKE_CURRENT_LIST_DIR}/code_order.ld)

# Links a program of the game's own, as players run it.
function(link_as_game target)
  target_link_options(${target} PRIVATE ${GAME_LINK_OPTIONS})
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    target_link_options(${target} PRIVATE LINKER:-T,${GAME_CODE_ORDER})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${GAME_CODE_ORDER})
  endif()
endfunction()
