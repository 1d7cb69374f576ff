# Asset bundles: every folder under assets/Bundles packs into one file under Data/ of the
# build's assets (and of the install), by the build's own packer. A cross build (the web's)
# cannot run its own programs: it is given a packer built for this machine (VEXO_BUNDLER).
if(CMAKE_CROSSCOMPILING)
  if(NOT VEXO_BUNDLER)
    message(FATAL_ERROR "A cross build needs VEXO_BUNDLER, a vexo_bundle built for this machine")
  endif()
  add_executable(vexo_bundle IMPORTED)
  set_target_properties(vexo_bundle PROPERTIES IMPORTED_LOCATION ${VEXO_BUNDLER})
else()
  add_executable(vexo_bundle ${CMAKE_SOURCE_DIR}/tools/bundler/main.cpp)
  target_link_libraries(vexo_bundle PRIVATE vexo_platform vexo_warnings)
endif()

file(GLOB VEXO_BUNDLE_SOURCES LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/Bundles/*)
set(VEXO_BUNDLES "")
foreach(dir ${VEXO_BUNDLE_SOURCES})
  if(IS_DIRECTORY ${dir})
    get_filename_component(bundle ${dir} NAME)
    file(GLOB bundle_files CONFIGURE_DEPENDS ${dir}/*)
    set(out ${VEXO_ASSET_DIR}/Data/${bundle})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${VEXO_ASSET_DIR}/Data
      COMMAND vexo_bundle ${dir} ${out}
      DEPENDS vexo_bundle ${bundle_files}
      COMMENT "Packing asset bundle ${bundle}")
    list(APPEND VEXO_BUNDLES ${out})
  endif()
endforeach()
add_custom_target(vexo_bundles ALL DEPENDS ${VEXO_BUNDLES})
add_dependencies(vexo_bundles vexo_assets)
install(DIRECTORY ${VEXO_ASSET_DIR}/Data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vexo/assets/Data OPTIONAL)
