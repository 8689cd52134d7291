#!/usr/bin/env bash
# Builds the libraries the game links for wasm from Debian's source packages (see sources.sh):
# SDL2, SDL2_image (its stb backend), SDL2_ttf with freetype, SDL2_mixer without codecs, SQLite,
# fmt and Google Benchmark; nlohmann/json is header-only and comes from the system's headers.
#
# The result is a prefix (include/, lib/, lib/cmake/) in the web cache, named by a key of the
# compiler's version, every package's version and this script, so a second run finds it at once and
# any change of either builds a new one beside it. "current" in the cache points at the latest; the
# web toolchain file finds the prefix there. Prints the prefix.
#
# SDL's own build systems are not used: their configure steps under emcc take minutes, while the
# handful of source folders the web needs compile directly in seconds.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/common.sh"

command -v emcc >/dev/null || web_fail "emcc is missing (install Debian's emscripten, or run ./web.sh)"

declare -A version folder
while read -r name ver dir; do
  version[$name]=$ver
  folder[$name]=$dir
done < <("$here/sources.sh")

json_headers=/usr/include/nlohmann
[[ -f "$json_headers/json.hpp" ]] || web_fail "$json_headers/json.hpp is missing (install nlohmann-json3-dev)"
json_version=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev 2>/dev/null || echo unknown)

key_text=$(
  emcc --version | head -n 1
  for name in "${web_source_packages[@]}"; do echo "$name ${version[$name]}"; done
  echo "nlohmann-json3-dev $json_version"
  sha256sum "$here/build-libs.sh" | cut -d' ' -f1
)
key=$(echo "$key_text" | sha256sum | cut -c1-16)
prefix="$web_cache/libs-$key"

if [[ -f "$prefix/.complete" ]]; then
  ln -sfn "$prefix" "$web_cache/current"
  echo "$prefix"
  exit 0
fi

web_say "building the wasm libraries into $prefix"
started=$SECONDS
jobs=$(web_jobs)
stage="$prefix.partial"
rm -rf "$stage"
mkdir -p "$stage/include" "$stage/lib/cmake" "$stage/obj" "$stage/gen"
echo "$key_text" >"$stage/key.txt"

# compile_library NAME SOURCE_ROOT "FLAGS" FILE...: every FILE (relative to SOURCE_ROOT) compiled in
# parallel into lib/libNAME.a. Warnings are the upstream projects' business: -w.
compile_library() {
  local name="$1" root="$2" flags="$3"
  shift 3
  local objects="$stage/obj/$name"
  mkdir -p "$objects"
  printf '%s\n' "$@" |
    LUMORA_FLAGS="$flags" LUMORA_ROOT="$root" LUMORA_OBJECTS="$objects" xargs -P "$jobs" -I{} sh -c '
      source="$LUMORA_ROOT/$1"
      object="$LUMORA_OBJECTS/$(echo "$1" | tr / _).o"
      case "$1" in *.c) compiler=emcc ;; *) compiler=em++ ;; esac
      # shellcheck disable=SC2086
      $compiler $LUMORA_FLAGS -w -c "$source" -o "$object" || { echo "web: cannot compile $source" >&2; exit 255; }
    ' _ {}
  rm -f "$stage/lib/lib$name.a"
  emar rcs "$stage/lib/lib$name.a" "$objects"/*.o
  web_say "  lib$name.a: $# files"
}

# Files under ROOT matching the given globs, relative to ROOT.
files_in() {
  local root="$1"
  shift
  (cd "$root" && for pattern in "$@"; do compgen -G "$pattern" || true; done) | sort -u
}

# write_config PACKAGE VERSION BODY: a CMake package config (and its version file) for find_package.
write_config() {
  local package="$1" ver="$2" body="$3"
  local dir="$stage/lib/cmake/$package"
  mkdir -p "$dir"
  {
    echo "# Written by scripts/web/build-libs.sh for the web build."
    echo 'get_filename_component(_web_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)'
    echo "$body"
    echo "set(${package}_VERSION $ver)"
  } >"$dir/${package}Config.cmake"
  cat >"$dir/${package}ConfigVersion.cmake" <<EOF
set(PACKAGE_VERSION "$ver")
if(PACKAGE_FIND_VERSION AND PACKAGE_VERSION VERSION_LESS PACKAGE_FIND_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
  if(PACKAGE_FIND_VERSION STREQUAL PACKAGE_VERSION)
    set(PACKAGE_VERSION_EXACT TRUE)
  endif()
endif()
EOF
}

# imported NAME LIBRARY INCLUDE [LINKS] [OPTIONS]: the body of a config defining one static target.
imported() {
  local target="$1" library="$2" include="$3" links="${4:-}" options="${5:-}"
  cat <<EOF
if(NOT TARGET $target)
  add_library($target STATIC IMPORTED)
  set_target_properties($target PROPERTIES
    IMPORTED_LOCATION "\${_web_prefix}/lib/$library"
    INTERFACE_INCLUDE_DIRECTORIES "\${_web_prefix}/include$include"
    INTERFACE_LINK_LIBRARIES "$links"
    INTERFACE_LINK_OPTIONS "$options")
endif()
EOF
}

upstream() { echo "${1%%[+-]*}"; }

# Optimised for size and kept as bitcode for the game's link-time optimisation, like the game itself
# (cmake/WebToolchain.cmake): the page is downloaded before it plays.
c_flags="-Oz -flto -DNDEBUG"
# The C++ libraries throw the way the game does: wasm's own exceptions (cmake/WebToolchain.cmake).
cxx_flags="-Oz -flto -DNDEBUG -std=c++17 -fwasm-exceptions"

# --- SQLite (in the background: one big file, while the others build) -------------------------
build_sqlite() {
  local sqlite=${folder[sqlite3]}
  # The preferences store uses one WITHOUT ROWID table, a few prepared statements, WAL, the
  # journal_mode, synchronous, quick_check and table_info pragmas (the last checks that the table is
  # the game's) and the backup API; the SQL features it never uses are left out, about a third of the
  # library. The browser tests find a pragma that went missing: the store is set aside. The parser is generated without them, so they
  # are given to the amalgamation's build as well as to the compiler.
  local omit="-DSQLITE_OMIT_ALTERTABLE -DSQLITE_OMIT_ANALYZE -DSQLITE_OMIT_AUTHORIZATION"
  omit+=" -DSQLITE_OMIT_AUTOINCREMENT -DSQLITE_OMIT_AUTOMATIC_INDEX"
  omit+=" -DSQLITE_OMIT_BETWEEN_OPTIMIZATION -DSQLITE_OMIT_CASE_SENSITIVE_LIKE_PRAGMA -DSQLITE_OMIT_CHECK"
  omit+=" -DSQLITE_OMIT_COMPILEOPTION_DIAGS -DSQLITE_OMIT_COMPLETE -DSQLITE_OMIT_COMPOUND_SELECT -DSQLITE_OMIT_CTE"
  omit+=" -DSQLITE_OMIT_DATETIME_FUNCS -DSQLITE_OMIT_DECLTYPE -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_DESERIALIZE"
  omit+=" -DSQLITE_OMIT_EXPLAIN -DSQLITE_OMIT_FOREIGN_KEY -DSQLITE_OMIT_GENERATED_COLUMNS -DSQLITE_OMIT_GET_TABLE"
  omit+=" -DSQLITE_OMIT_INCRBLOB -DSQLITE_OMIT_INTROSPECTION_PRAGMAS -DSQLITE_OMIT_JSON"
  omit+=" -DSQLITE_OMIT_LIKE_OPTIMIZATION -DSQLITE_OMIT_OR_OPTIMIZATION -DSQLITE_OMIT_PROGRESS_CALLBACK"
  omit+=" -DSQLITE_OMIT_REINDEX -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_TCL_VARIABLE"
  omit+=" -DSQLITE_OMIT_TRACE -DSQLITE_OMIT_TRIGGER -DSQLITE_OMIT_UPSERT -DSQLITE_OMIT_UTF16 -DSQLITE_OMIT_VACUUM"
  omit+=" -DSQLITE_OMIT_VIEW -DSQLITE_OMIT_VIRTUALTABLE -DSQLITE_OMIT_WINDOWFUNC -DSQLITE_OMIT_XFER_OPT"
  # The amalgamation is generated by SQLite's own build with the host's compiler and tclsh.
  local amalgamation="$stage/obj/sqlite-amalgamation"
  mkdir -p "$amalgamation"
  (cd "$amalgamation" && "$sqlite/configure" --disable-tcl >configure.log 2>&1 &&
    make sqlite3.c OPT_FEATURE_FLAGS="$omit" >make.log 2>&1) ||
    web_fail "generating SQLite's amalgamation failed (see $amalgamation/*.log)"
  # One page, one connection, no threads: the exclusive locking mode keeps WAL's index in the heap
  # (no shared memory, which the browser's file system lacks), and the mutexes go. The write-ahead
  # log is checkpointed and cut back early, since the page stores every changed file whole.
  local flags="$c_flags $omit -DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_LOCKING_MODE=1 -DSQLITE_OMIT_LOAD_EXTENSION"
  flags+=" -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0 -DSQLITE_DEFAULT_WAL_AUTOCHECKPOINT=64"
  flags+=" -DSQLITE_DEFAULT_JOURNAL_SIZE_LIMIT=262144"
  compile_library sqlite3 "$amalgamation" "$flags" sqlite3.c
  cp "$amalgamation/sqlite3.h" "$stage/include/"
}
command -v tclsh >/dev/null || web_fail "tclsh is missing (install tcl): SQLite's amalgamation needs it"
build_sqlite &
sqlite_job=$!

# --- SDL2 -------------------------------------------------------------------------------------
sdl=${folder[libsdl2]}
mkdir -p "$stage/include/SDL2"
cp "$sdl"/include/*.h "$stage/include/SDL2/"
# SDL_config.h picks SDL_config_emscripten.h itself: no threads (SDL_THREADS_DISABLED without
# pthreads), the emscripten video, audio, timer, filesystem and power drivers, the GLES2 renderer.
mapfile -t sdl_files < <(files_in "$sdl/src" \
  '*.c' 'atomic/*.c' 'audio/*.c' 'audio/emscripten/*.c' 'audio/dummy/*.c' 'audio/disk/*.c' \
  'cpuinfo/*.c' 'dynapi/*.c' 'events/*.c' 'file/*.c' 'filesystem/emscripten/*.c' \
  'haptic/*.c' 'haptic/dummy/*.c' 'hidapi/SDL_hidapi.c' 'joystick/*.c' 'joystick/emscripten/*.c' \
  'joystick/virtual/*.c' 'libm/*.c' 'loadso/dlopen/*.c' 'locale/*.c' 'locale/emscripten/*.c' \
  'misc/*.c' 'misc/emscripten/*.c' 'power/*.c' 'power/emscripten/*.c' 'render/*.c' \
  'render/opengles2/*.c' 'render/software/*.c' 'sensor/*.c' 'sensor/dummy/*.c' 'stdlib/*.c' \
  'thread/*.c' 'thread/generic/*.c' 'timer/*.c' 'timer/unix/*.c' 'video/*.c' 'video/emscripten/*.c' \
  'video/dummy/*.c' 'video/yuv2rgb/*.c')
compile_library SDL2 "$sdl/src" "$c_flags -I$sdl/include" "${sdl_files[@]}"
# Runtime functions SDL's emscripten audio calls from its JS: the resume of the audio context on the
# first user gesture and the call back into the mixer. Read from a file, as the names start with $.
printf '%s\n' '$autoResumeAudioContext' '$dynCall' >"$stage/lib/sdl2-library-functions.txt"
sdl_options='-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_web_prefix}/lib/sdl2-library-functions.txt'
write_config SDL2 "$(upstream "${version[libsdl2]}")" "$(imported SDL2::SDL2 libSDL2.a /SDL2 "" "$sdl_options")"

sdl_include="-I$stage/include/SDL2"

# --- freetype (for SDL2_ttf) ----------------------------------------------------------------------
ft=${folder[freetype]}
# Only what TrueType fonts need: the TrueType driver, sfnt tables, the autohinter, glyph names and
# the anti-aliased rasteriser. (sfnt reads WOFF through the gzip module and its bundled zlib.)
cat >"$stage/gen/lumora-ftmodule.h" <<'EOF'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
EOF
ft_files=(src/base/ftsystem.c src/base/ftinit.c src/base/ftdebug.c src/base/ftbase.c src/base/ftbbox.c
  src/base/ftbitmap.c src/base/ftglyph.c src/base/ftstroke.c src/base/ftsynth.c src/base/ftmm.c
  src/truetype/truetype.c src/sfnt/sfnt.c src/smooth/smooth.c src/autofit/autofit.c
  src/psnames/psnames.c src/gzip/ftgzip.c)
compile_library freetype "$ft" \
  "$c_flags -DFT2_BUILD_LIBRARY -I$ft/include -I$stage/gen -DFT_CONFIG_MODULES_H=<lumora-ftmodule.h>" \
  "${ft_files[@]}"
mkdir -p "$stage/include/freetype2"
cp -r "$ft/include/freetype" "$ft/include/ft2build.h" "$stage/include/freetype2/"

# --- SDL2_ttf -----------------------------------------------------------------------------------
ttf=${folder[libsdl2-ttf]}
compile_library SDL2_ttf "$ttf" "$c_flags $sdl_include -I$stage/include/freetype2 -DTTF_USE_HARFBUZZ=0" SDL_ttf.c
cp "$ttf/SDL_ttf.h" "$stage/include/SDL2/"
write_config SDL2_ttf "$(upstream "${version[libsdl2-ttf]}")" \
  "$(imported SDL2_ttf::SDL2_ttf libSDL2_ttf.a /SDL2 "\${_web_prefix}/lib/libfreetype.a;SDL2::SDL2")"

# --- SDL2_image ---------------------------------------------------------------------------------
image=${folder[libsdl2-image]}
# PNG (and BMP) through stb_image; PNG writing through the bundled miniz. Every other format's file
# compiles to its "not supported" stubs, which IMG.c refers to.
mapfile -t image_files < <(files_in "$image" 'IMG*.c' | grep -v '^IMG_WIC\.c$')
compile_library SDL2_image "$image" "$c_flags $sdl_include -DUSE_STBIMAGE -DLOAD_PNG -DLOAD_BMP" "${image_files[@]}"
cp "$image/SDL_image.h" "$stage/include/SDL2/"
write_config SDL2_image "$(upstream "${version[libsdl2-image]}")" \
  "$(imported SDL2_image::SDL2_image libSDL2_image.a /SDL2 SDL2::SDL2)"

# --- SDL2_mixer ---------------------------------------------------------------------------------
mixer=${folder[libsdl2-mixer]}
mixer_files=(src/mixer.c src/music.c src/utils.c src/effect_position.c src/effect_stereoreverse.c
  src/effects_internal.c src/codecs/load_aiff.c src/codecs/load_voc.c src/codecs/music_wav.c
  src/codecs/mp3utils.c)
compile_library SDL2_mixer "$mixer" "$c_flags $sdl_include -I$mixer/include -I$mixer/src -I$mixer/src/codecs -DMUSIC_WAV" \
  "${mixer_files[@]}"
cp "$mixer/include/SDL_mixer.h" "$stage/include/SDL2/"
write_config SDL2_mixer "$(upstream "${version[libsdl2-mixer]}")" \
  "$(imported SDL2_mixer::SDL2_mixer libSDL2_mixer.a /SDL2 SDL2::SDL2)"

# --- fmt ----------------------------------------------------------------------------------------
fmt=${folder[fmtlib]}
compile_library fmt "$fmt" "$cxx_flags -I$fmt/include" src/format.cc src/os.cc
cp -r "$fmt/include/fmt" "$stage/include/"
write_config fmt "$(upstream "${version[fmtlib]}")" "$(imported fmt::fmt libfmt.a "")"

# --- Google Benchmark (the node benchmarks) -----------------------------------------------------
bench=${folder[benchmark]}
mapfile -t bench_files < <(files_in "$bench" 'src/*.cc' | grep -v 'benchmark_main\.cc$')
compile_library benchmark "$bench" \
  "$cxx_flags -I$bench/include -DHAVE_STD_REGEX -DHAVE_STEADY_CLOCK -DBENCHMARK_STATIC_DEFINE" "${bench_files[@]}"
cp -r "$bench/include/benchmark" "$stage/include/"
write_config benchmark "$(upstream "${version[benchmark]}")" \
  "$(imported benchmark::benchmark libbenchmark.a "" "")
set_property(TARGET benchmark::benchmark APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS BENCHMARK_STATIC_DEFINE)"

# --- nlohmann/json (header-only) ----------------------------------------------------------------
cp -r "$json_headers" "$stage/include/"
write_config nlohmann_json "$(upstream "$json_version")" "if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES \"\${_web_prefix}/include\")
endif()"

wait "$sqlite_job" || web_fail "building SQLite failed"
rm -rf "$stage/obj"
touch "$stage/.complete"
rm -rf "$prefix"
mv "$stage" "$prefix"
ln -sfn "$prefix" "$web_cache/current"
web_say "wasm libraries built in $((SECONDS - started)) s"
echo "$prefix"
