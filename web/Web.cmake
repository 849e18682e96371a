# The browser build of cardboard-rover (included by app/CMakeLists.txt under Emscripten): the program as
# cardboard-rover.js with its .wasm, its worker script and a .data file holding the content and the UI
# fonts, beside the page web/index.html. BUILD/app/ is then the folder scripts/web-serve serves.
target_sources(cardboard-rover PRIVATE ${PROJECT_SOURCE_DIR}/web/web_bridge.cpp)
set(CR_FONT_FOLDER /usr/share/fonts/truetype/dejavu)
target_link_options(cardboard-rover PRIVATE
  -sUSE_SDL=0                   # SDL2 is Debian's, built by scripts/web-deps; no port is fetched
  -sPTHREAD_POOL_SIZE=4         # workers made before main, so starting a thread never waits on the page
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sENVIRONMENT=web,worker
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  # JavaScript helpers SDL's Web Audio code calls, which Emscripten leaves out unless asked (in a file:
  # their names begin with '$', which the shell would take)
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/library-functions.txt
  -lidbfs.js
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${CR_FONT_FOLDER}/DejaVuSans.ttf@${CR_FONT_FOLDER}/DejaVuSans.ttf"
  "SHELL:--preload-file ${CR_FONT_FOLDER}/DejaVuSans-Bold.ttf@${CR_FONT_FOLDER}/DejaVuSans-Bold.ttf")
set_property(TARGET cardboard-rover APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/pre.js)
configure_file(${PROJECT_SOURCE_DIR}/web/index.html ${CMAKE_CURRENT_BINARY_DIR}/index.html COPYONLY)
