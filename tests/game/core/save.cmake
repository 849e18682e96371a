cr_add_test_suite(save_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/save_controller_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_msnrbf_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_serializer_tests.cpp
  LIBS game_core_save)
