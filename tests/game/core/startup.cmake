cr_add_test_suite(game_core_startup_tests
  SOURCES
    initialiser_tests.cpp
    initialiser_content_tests.cpp
    scene_loader_tests.cpp
  LIBS game_core_startup)
