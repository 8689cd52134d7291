# Shared compile settings: every project target calls lumora_configure_target().

add_library(lumora_options INTERFACE)
target_compile_options(lumora_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual
  -Wimplicit-fallthrough -Wformat=2)
if(LUMORA_WERROR)
  target_compile_options(lumora_options INTERFACE -Werror)
endif()
if(LUMORA_SANITIZE)
  target_compile_options(lumora_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(lumora_options INTERFACE -fsanitize=address,undefined)
endif()
# The fuzz build: every project target carries libFuzzer's coverage instrumentation, so the fuzzers see the
# edges of the code they drive, not only those of their own harness; the fuzz executables add libFuzzer's
# main (fuzz/CMakeLists.txt).
option(LUMORA_FUZZ "Instrument every target for libFuzzer and link the fuzz targets with it (clang only)" OFF)
if(LUMORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "LUMORA_FUZZ needs clang (cmake --preset fuzz)")
  endif()
  target_compile_options(lumora_options INTERFACE -fsanitize=fuzzer-no-link)
  target_link_options(lumora_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # clang 14 ships coroutines in <coroutine> but warns about the experimental header elsewhere.
  target_compile_options(lumora_options INTERFACE -Wno-unknown-warning-option)
endif()

function(lumora_configure_target target)
  target_link_libraries(${target} PRIVATE lumora_options)
endfunction()

# Collects the sources of one folder tree; CONFIGURE_DEPENDS re-globs when files are added.
function(lumora_glob_sources out_var)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND result ${found})
  endforeach()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()

# A layer is one library whose headers are reached through an include root of its own: a folder in the
# build tree holding links to just the source paths the layer exposes. A target sees the roots of the
# layers it links and nothing else, so an include of a layer above it fails to compile.
#
#   lumora_layer(<name> [INTERFACE] PATHS <paths under src/>... [EXCLUDE <regex>] [PUBLIC_DEPS ...]
#                [PRIVATE_DEPS ...])
#
# A path is a folder (its .cpp files are the layer's sources, less those matching EXCLUDE) or a single header.
function(lumora_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "INTERFACE" "EXCLUDE" "PATHS;PUBLIC_DEPS;PRIVATE_DEPS")
  set(root "${CMAKE_BINARY_DIR}/include/${name}")
  set(sources)
  foreach(path IN LISTS layer_PATHS)
    get_filename_component(parent "${root}/${path}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    if(NOT EXISTS "${root}/${path}")
      file(CREATE_LINK "${LUMORA_SOURCE_ROOT}/${path}" "${root}/${path}" SYMBOLIC)
    endif()
    if(IS_DIRECTORY "${LUMORA_SOURCE_ROOT}/${path}")
      file(GLOB_RECURSE found CONFIGURE_DEPENDS "${LUMORA_SOURCE_ROOT}/${path}/*.cpp")
      list(APPEND sources ${found})
    endif()
  endforeach()
  if(layer_EXCLUDE AND sources)
    list(FILTER sources EXCLUDE REGEX "${layer_EXCLUDE}")
  endif()
  if(layer_INTERFACE OR NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${root}")
    target_link_libraries(${name} INTERFACE ${layer_PUBLIC_DEPS})
  else()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${root}")
    target_link_libraries(${name} PUBLIC ${layer_PUBLIC_DEPS} PRIVATE ${layer_PRIVATE_DEPS})
    lumora_configure_target(${name})
  endif()
endfunction()
