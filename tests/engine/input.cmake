cr_add_test_suite(input_tests
  SOURCES
    input_tests.cpp
  LIBS engine)
