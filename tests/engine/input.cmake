cr_add_test_suite(input_tests
  SOURCES
    input_script_tests.cpp
    input_tests.cpp
  LIBS engine)
