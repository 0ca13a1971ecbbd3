# libFuzzer targets, one per reader (clang only): fuzz_csv, fuzz_json, …, and the sheet
# frames and label text drawn by the renderer (fuzz_sheet, fuzz_label). Each links the
# engine, the native side and the game's code, all built with coverage for the fuzzer.
# scripts/fuzz builds them into build-fuzz/ and runs each for a bounded time.
set(MAKEOVER_FUZZ_TARGETS Csv Json Feed Plist Particle Armature Skeleton Png Jpeg Script Sheet
  Label)
set(MAKEOVER_FUZZ_EXECUTABLES)
foreach(name ${MAKEOVER_FUZZ_TARGETS})
  string(TOLOWER ${name} lower)
  add_executable(fuzz_${lower} ${CMAKE_SOURCE_DIR}/fuzz/${name}Fuzz.cpp)
  link_game(fuzz_${lower})
  target_link_options(fuzz_${lower} PRIVATE -fsanitize=fuzzer)
  list(APPEND MAKEOVER_FUZZ_EXECUTABLES fuzz_${lower})
endforeach()
add_custom_target(fuzz DEPENDS ${MAKEOVER_FUZZ_EXECUTABLES})
