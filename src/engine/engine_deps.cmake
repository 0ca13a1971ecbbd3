# Libraries behind the engine's pictures and media: PNG and JPEG codecs, the pixman
# compositor of the software renderer, FreeType for labels, pugixml for property
# lists and nlohmann-json for animation files.
pkg_check_modules(ENGINE_MEDIA REQUIRED IMPORTED_TARGET libpng libjpeg pixman-1 freetype2 pugixml)
find_package(nlohmann_json 3 REQUIRED)
target_link_libraries(engine PUBLIC PkgConfig::ENGINE_MEDIA nlohmann_json::nlohmann_json)
