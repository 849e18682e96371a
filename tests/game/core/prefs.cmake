cr_add_test_suite(game_core_prefs_tests
  SOURCES
    prefs_settings_tests.cpp
  LIBS game_core_prefs)
