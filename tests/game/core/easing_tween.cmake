cr_add_test_suite(tween_tests
  SOURCES
    easing_tests.cpp
    tween_render_target_tests.cpp
    tween_handler_tests.cpp
    tween_scheduler_tests.cpp
    tween_storage_tests.cpp
    tween_target_tests.cpp
  LIBS game_core_tween)
