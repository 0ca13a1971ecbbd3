# The tests whose work crosses threads (the main-thread queue, the log, the HTTP
# workers, the ad events sent from another thread, the window's frames drawn on a
# worker) in a small program of their own, labelled "threads": the ThreadSanitizer
# build (MAKEOVER_TSAN) builds and runs only this program (scripts/test), not the game.
file(GLOB THREAD_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/threads/*.cpp)
list(APPEND THREAD_TEST_SOURCES
  ${CMAKE_SOURCE_DIR}/tests/native/HttpTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/native/UtilsHttpTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/native/AdServiceTest.cpp
  ${CMAKE_SOURCE_DIR}/src/player/FramePipeline.cpp)
add_executable(makeover_thread_tests ${THREAD_TEST_SOURCES})
target_link_libraries(makeover_thread_tests PRIVATE native engine
  GTest::gtest GTest::gtest_main PkgConfig::HTTPLIB)
gtest_discover_tests(makeover_thread_tests DISCOVERY_TIMEOUT 60
  TEST_PREFIX "threads:" PROPERTIES TIMEOUT 120 LABELS threads)
