# The web build's toolchain: Debian's emscripten, and the wasm libraries that
# scripts/web/build-libs.sh made from Debian's source packages (./web.sh runs it).
#
# The libraries are found through "current" in the web cache ($LUMORA_WEB_CACHE, else
# $XDG_CACHE_HOME/lumora-web, else ~/.cache/lumora-web), or wherever LUMORA_WEB_DEPS points.

set(_lumora_emscripten "$ENV{EMSCRIPTEN}")
if(NOT _lumora_emscripten)
  set(_lumora_emscripten /usr/share/emscripten)
endif()
include("${_lumora_emscripten}/cmake/Modules/Platform/Emscripten.cmake")

if(NOT LUMORA_WEB_DEPS)
  if(NOT "$ENV{LUMORA_WEB_CACHE}" STREQUAL "")
    set(_lumora_cache "$ENV{LUMORA_WEB_CACHE}")
  elseif(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(_lumora_cache "$ENV{XDG_CACHE_HOME}/lumora-web")
  else()
    set(_lumora_cache "$ENV{HOME}/.cache/lumora-web")
  endif()
  set(LUMORA_WEB_DEPS "${_lumora_cache}/current" CACHE PATH "The wasm libraries (scripts/web/build-libs.sh)")
endif()
if(NOT EXISTS "${LUMORA_WEB_DEPS}/.complete")
  message(FATAL_ERROR "No wasm libraries in ${LUMORA_WEB_DEPS}: run ./web.sh (or scripts/web/build-libs.sh) first")
endif()
# Ahead of emscripten's sysroot, whose SDL2 package would pull in its downloading SDL port.
list(PREPEND CMAKE_FIND_ROOT_PATH "${LUMORA_WEB_DEPS}")

# The game throws and catches (the JSON reader, the board's guards), so every object and the link
# use wasm's own exceptions: emscripten's JavaScript-based ones cost a trip out to JavaScript on
# every call that might throw, which made start-up several times slower.
# libc++ 13 has only <experimental/coroutine> (engine/routine/coro.hpp picks it), which clang 14
# calls deprecated at every coroutine.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions -Wno-deprecated-experimental-coroutine")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions")

# Link-time optimisation across the whole program: unused code goes and small functions fold away
# across files (0.07 MB less of wasm than -O3 without it, and a pointer move 1.3 times faster). -O2,
# not -Oz: -Oz saves another 0.47 MB of wasm (0.07 MB brotli-compressed) but makes the board four
# times slower (a pointer move 19 us instead of 3.7). The libraries are built for size
# (scripts/web/build-libs.sh). CMake appends its own -O3 to the _INIT flags, so these are set as
# the cache's values.
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG -flto" CACHE STRING "Flags of the web build's release C objects")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -flto" CACHE STRING "Flags of the web build's release C++ objects")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-O2 -flto" CACHE STRING "Flags of the web build's release links")
