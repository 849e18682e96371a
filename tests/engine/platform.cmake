cr_add_test_suite(platform_tests
  SOURCES
    platform_ad_network_tests.cpp
    platform_headless_tests.cpp
    platform_playback_tests.cpp
    platform_sdl_input_tests.cpp
    platform_system_browser_tests.cpp
    platform_window_tests.cpp
  LIBS engine cr_stb SDL2::SDL2)
