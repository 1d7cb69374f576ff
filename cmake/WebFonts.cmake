# The page carries only the glyphs the game can draw: each font is cut down by pyftsubset
# (fonttools) to the characters of the text tables, scenes and code, hinting kept, so every
# label renders pixel for pixel as with the whole font for a fraction of the download. (The
# old 'kern' table goes, as pyftsubset does by default: kept, cut down, it would start to
# move letters that the whole font's table leaves in place.)
find_program(VEXO_PYFTSUBSET pyftsubset REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE VEXO_TEXT_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/*.json ${CMAKE_SOURCE_DIR}/assets/*.xml ${CMAKE_SOURCE_DIR}/assets/*.csv
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fonts)
set(VEXO_FONT_CHARS ${CMAKE_BINARY_DIR}/fonts/chars.txt)
add_custom_command(OUTPUT ${VEXO_FONT_CHARS}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/font_chars.py ${VEXO_FONT_CHARS} ${VEXO_TEXT_FILES}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/font_chars.py ${VEXO_TEXT_FILES}
  COMMENT "Listing the characters the game draws")
set(VEXO_SUBSET_FONTS "")
foreach(font ${VEXO_FONTS})
  get_filename_component(name ${font} NAME)
  set(out ${CMAKE_BINARY_DIR}/fonts/${name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${VEXO_PYFTSUBSET} ${font} --text-file=${VEXO_FONT_CHARS} --output-file=${out}
      --layout-features=* --notdef-outline --name-IDs=* --glyph-names
    DEPENDS ${font} ${VEXO_FONT_CHARS}
    COMMENT "Cutting ${name} down to the game's characters")
  list(APPEND VEXO_SUBSET_FONTS ${out})
endforeach()
set(VEXO_FONTS ${VEXO_SUBSET_FONTS})
