# The game's resource tree, generated at build time from the asset manifest into
# ${CMAKE_BINARY_DIR}/bundle (the runner's default resource root). The generator runs
# when a manifest fragment, a hand-written file or the generator changes, and then
# draws again only the pictures whose line, parameters or drawing code changed.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)

# The drawing code, a library the generator and the tests of the drawn pictures share.
set(ASSETGEN_DIR ${CMAKE_SOURCE_DIR}/tools/assetgen)
file(GLOB ART_SOURCES CONFIGURE_DEPENDS ${ASSETGEN_DIR}/art/*.cpp ${ASSETGEN_DIR}/art/*.h)
# The manifest's reader too: the tests read the manifest as the generator does.
set(MANIFEST_SOURCES ${ASSETGEN_DIR}/Manifest.cpp ${ASSETGEN_DIR}/Manifest.h)
set(ART_VERSIONS ${CMAKE_BINARY_DIR}/assetgen-code/ArtVersions.cpp)
add_custom_command(
  OUTPUT ${ART_VERSIONS}
  COMMAND ${CMAKE_COMMAND} -DOUT=${ART_VERSIONS} -DDIR=${ASSETGEN_DIR}
          -DCORE=${CMAKE_SOURCE_DIR}/src/core -P ${ASSETGEN_DIR}/versions.cmake
  DEPENDS ${ART_SOURCES} ${ASSETGEN_DIR}/Pictures.cpp ${CMAKE_SOURCE_DIR}/src/core/GirlFigure.h
          ${CMAKE_SOURCE_DIR}/src/core/PartnerFigures.h ${ASSETGEN_DIR}/versions.cmake
          ${ASSETGEN_DIR}/writeifchanged.cmake
  COMMENT "Hashing the drawing code"
  VERBATIM)
add_library(assetart STATIC ${ART_SOURCES} ${MANIFEST_SOURCES} ${ART_VERSIONS})
target_include_directories(assetart PUBLIC ${ASSETGEN_DIR})
target_link_libraries(assetart PUBLIC engine PkgConfig::CAIRO)

# The sound code's version, for the cache of the sounds.
file(GLOB SOUND_SOURCES CONFIGURE_DEPENDS ${ASSETGEN_DIR}/Sound*.* ${ASSETGEN_DIR}/Synth*.*)
set(SOUND_VERSION ${CMAKE_BINARY_DIR}/assetgen-code/SoundVersion.cpp)
add_custom_command(
  OUTPUT ${SOUND_VERSION}
  COMMAND ${CMAKE_COMMAND} -DOUT=${SOUND_VERSION} -DDIR=${ASSETGEN_DIR}
          -P ${ASSETGEN_DIR}/soundversion.cmake
  DEPENDS ${SOUND_SOURCES} ${ASSETGEN_DIR}/soundversion.cmake ${ASSETGEN_DIR}/writeifchanged.cmake
  COMMENT "Hashing the sound code"
  VERBATIM)

file(GLOB ASSETGEN_SOURCES CONFIGURE_DEPENDS ${ASSETGEN_DIR}/*.cpp)
list(REMOVE_ITEM ASSETGEN_SOURCES ${ASSETGEN_DIR}/Manifest.cpp)
add_executable(assetgen ${ASSETGEN_SOURCES} ${SOUND_VERSION})
target_link_libraries(assetgen PRIVATE assetart)
# The tunes are coded as Ogg Vorbis; the synthesiser is optimised in every build, so
# the sounds take seconds to make under the sanitizers too.
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
target_link_libraries(assetgen PRIVATE PkgConfig::VORBISENC)
target_compile_options(assetgen PRIVATE -O2)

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

# Lays screenshots side by side into one picture (scripts/contact-sheet).
add_executable(contactsheet ${CMAKE_SOURCE_DIR}/tools/contactsheet/main.cpp)
target_link_libraries(contactsheet PRIVATE engine)
