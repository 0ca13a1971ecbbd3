# Libraries only the tests use: cpp-httplib serves feed answers on the loopback address.
pkg_check_modules(TEST_HTTP REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(makeover_tests PRIVATE PkgConfig::TEST_HTTP)
