# The web's libraries are static archives built by tools/web.sh; the SDL libraries name
# their targets "-static" then. The desktop's names stand for them, for every folder below.
find_package(SDL2 REQUIRED)
foreach(lib SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${lib} REQUIRED)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()
