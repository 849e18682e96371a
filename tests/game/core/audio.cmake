cr_add_test_suite(game_core_audio_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/audio_controller_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio_settings_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio_init_module_tests.cpp
  LIBS game_core_audio game_core_startup)
