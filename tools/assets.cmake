# The game's resource tree, generated at build time from the asset manifest into
# ${CMAKE_BINARY_DIR}/bundle (the runner's default resource root). It is rebuilt
# only when a manifest fragment, a hand-written file or the generator changes.
file(GLOB ASSETGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/assetgen/*.cpp)
add_executable(assetgen ${ASSETGEN_SOURCES})
target_link_libraries(assetgen PRIVATE engine)

file(GLOB ASSET_MANIFEST CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/manifest/*.txt)
file(GLOB_RECURSE ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/files/*)
set(ASSET_STAMP ${CMAKE_BINARY_DIR}/bundle/.assets-stamp)
add_custom_command(
  OUTPUT ${ASSET_STAMP}
  COMMAND assetgen ${CMAKE_SOURCE_DIR}/assets/manifest ${CMAKE_SOURCE_DIR}/assets/files
          ${CMAKE_BINARY_DIR}/bundle
  COMMAND ${CMAKE_COMMAND} -E touch ${ASSET_STAMP}
  DEPENDS assetgen ${ASSET_MANIFEST} ${ASSET_FILES}
  COMMENT "Generating the game's resources from the asset manifest"
  VERBATIM)
add_custom_target(assets ALL DEPENDS ${ASSET_STAMP})
add_dependencies(makeover assets)
