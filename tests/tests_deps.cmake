# Libraries only the tests use: cpp-httplib serves feed answers on the loopback address.
pkg_check_modules(TEST_HTTP REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(makeover_tests PRIVATE PkgConfig::TEST_HTTP)
# The tests of the generated sounds read the sound table and run the generator itself;
# the tests of the drawn pictures draw with the drawing code and run the generator too.
target_sources(makeover_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/assetgen/SoundTable.cpp)
target_include_directories(makeover_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/assetgen)
target_link_libraries(makeover_tests PRIVATE assetart)
target_compile_definitions(makeover_tests PRIVATE ASSETGEN_BINARY="$<TARGET_FILE:assetgen>")
add_dependencies(makeover_tests assets)
