# Asset bundles: every folder under assets/Bundles packs into one file under Data/ of the
# build's assets (and of the install), by the build's own packer.
add_executable(vexo_bundle ${CMAKE_SOURCE_DIR}/tools/bundler/main.cpp)
target_link_libraries(vexo_bundle PRIVATE vexo_platform vexo_warnings)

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
