# The web page: the same app built by emscripten into vexo.html, .js, .wasm and .data (the
# assets, preloaded into the page's file system at /assets). tools/web.sh drives it.
set_target_properties(vexo PROPERTIES SUFFIX .html)
set(VEXO_WEB_DIR ${CMAKE_SOURCE_DIR}/src/platform/web)
target_link_options(vexo PRIVATE
  -lidbfs.js
  # Saves and picture rasterising run on threads: workers started with the page.
  -sPTHREAD_POOL_SIZE=8
  -sINITIAL_MEMORY=256MB -sALLOW_MEMORY_GROWTH=1
  # SDL's audio and callbacks need two of emscripten's helpers (named in a file: their names
  # start with a '$'); the first resumes the audio context on the first touch, click or key,
  # as browsers require before any sound.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${VEXO_WEB_DIR}/library_funcs.json
  # Debian's emscripten has no HTML minifier.
  -sMINIFY_HTML=0
  --shell-file ${VEXO_WEB_DIR}/shell.html
  --pre-js ${VEXO_WEB_DIR}/pre.js
  # The bundles' sources stay out: the page gets them packed, under Data/.
  --exclude-file ${VEXO_ASSET_DIR}/Bundles
  --preload-file ${VEXO_ASSET_DIR}@/assets)
set_property(TARGET vexo APPEND PROPERTY LINK_DEPENDS
  ${VEXO_WEB_DIR}/shell.html ${VEXO_WEB_DIR}/pre.js ${VEXO_WEB_DIR}/library_funcs.json)
