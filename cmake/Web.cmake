# The web build's targets (the web preset, emscripten): the browser backend layer, the page's
# program and the node builds of the benchmarks. Included from src/CMakeLists.txt.
#
#   lumora_web   build/web/src/lumora-web.{js,wasm,data} and the page (index.html), served by ./web.sh
#   bench_*      the benchmarks as node programs (bench/*.cpp, run with node)

set(LUMORA_WEB_PAGE_DIR "${LUMORA_SOURCE_ROOT}/platform/web")

# The browser backend: the SDL window backend on a canvas, with what only a page has.
lumora_layer(lumora_backend_web PATHS platform/web
  PUBLIC_DEPS lumora_backend_sdl
  PRIVATE_DEPS SDL2::SDL2 SDL2_mixer::SDL2_mixer)

add_executable(lumora_web app/web/web_main.cpp)
target_link_libraries(lumora_web PRIVATE lumora_app lumora_backend_web)
lumora_configure_target(lumora_web)
set_target_properties(lumora_web PROPERTIES OUTPUT_NAME lumora-web SUFFIX ".js")

# What the page needs from the runtime: the SDL drivers' JS side on WebGL 2, a heap that grows, the
# IndexedDB file system for the data folder, and the browser side of the backend run before main.
# The content and the fonts are preloaded where the native build finds them; the recipe and the masks
# only the level tools read stay out.
set(lumora_web_fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(lumora_web_link_options
  -sUSE_SDL=0 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -lidbfs.js "SHELL:--pre-js ${LUMORA_WEB_PAGE_DIR}/browser.js"
  "SHELL:--exclude-file */content/recipe.json" "SHELL:--exclude-file */content/masks"
  "SHELL:--preload-file ${LUMORA_CONTENT_DIR}@/content")

# The fonts go in cut down to the characters the game's code and content can show (about 1.4 MB less
# to download; scripts/web/subset_fonts.py says what stays). Debian's fonttools runs under Debian's
# Python.
find_program(LUMORA_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(lumora_web_font_dir "${CMAKE_CURRENT_BINARY_DIR}/web-fonts")
file(GLOB_RECURSE lumora_web_text_sources CONFIGURE_DEPENDS
  "${LUMORA_SOURCE_ROOT}/*.cpp" "${LUMORA_SOURCE_ROOT}/*.hpp" "${LUMORA_CONTENT_DIR}/*.json")
set(lumora_web_subset_fonts "")
foreach(font IN LISTS lumora_web_fonts)
  if(NOT EXISTS "${font}")
    message(FATAL_ERROR "${font} is missing: install fonts-dejavu-core (scripts/deps.sh)")
  endif()
  get_filename_component(font_name "${font}" NAME)
  list(APPEND lumora_web_subset_fonts "${lumora_web_font_dir}/${font_name}")
  list(APPEND lumora_web_link_options "SHELL:--preload-file ${lumora_web_font_dir}/${font_name}@${font}")
endforeach()
add_custom_command(OUTPUT ${lumora_web_subset_fonts}
  COMMAND "${LUMORA_SYSTEM_PYTHON}" "${CMAKE_SOURCE_DIR}/scripts/web/subset_fonts.py" "${lumora_web_font_dir}"
          "${LUMORA_SOURCE_ROOT}" "${LUMORA_CONTENT_DIR}" -- ${lumora_web_fonts}
  DEPENDS "${CMAKE_SOURCE_DIR}/scripts/web/subset_fonts.py" ${lumora_web_fonts} ${lumora_web_text_sources}
  COMMENT "Cutting the page's fonts down to the game's characters")
add_custom_target(lumora_web_fonts DEPENDS ${lumora_web_subset_fonts})
add_dependencies(lumora_web lumora_web_fonts)
target_link_options(lumora_web PRIVATE ${lumora_web_link_options})
set_property(TARGET lumora_web APPEND PROPERTY LINK_DEPENDS "${LUMORA_WEB_PAGE_DIR}/browser.js"
  ${lumora_web_subset_fonts})

# The page itself sits beside the program, and every file of the page beside itself compressed
# (.gz, .br), for the server to send as they are to a browser that takes them.
find_program(LUMORA_NODE node REQUIRED)
add_custom_command(TARGET lumora_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${LUMORA_WEB_PAGE_DIR}/index.html"
          "$<TARGET_FILE_DIR:lumora_web>/index.html"
  COMMAND "${LUMORA_NODE}" "${CMAKE_SOURCE_DIR}/scripts/web/precompress.mjs" "$<TARGET_FILE_DIR:lumora_web>"
          index.html lumora-web.js lumora-web.wasm lumora-web.data)

# The benchmarks run under node on the real file system (their level files are read from the tree).
function(lumora_web_node_benchmarks)
  file(GLOB bench_sources "${CMAKE_SOURCE_DIR}/bench/*.cpp")
  foreach(source IN LISTS bench_sources)
    get_filename_component(name ${source} NAME_WE)
    if(TARGET bench_${name})
      target_link_options(bench_${name} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sUSE_SDL=0)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL lumora_web_node_benchmarks)
