cr_add_test_suite(pool_tests
  SOURCES
    pool_handout_tests.cpp
    pool_generic_tests.cpp
    pool_manager_tests.cpp
    pool_settings_reader_tests.cpp
  LIBS game_core_pool)
