# The desktop window: SDL2 for the window, input and message boxes, SDL2_mixer for sound.
pkg_check_modules(PLAYER_SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
target_link_libraries(player PUBLIC PkgConfig::PLAYER_SDL)
