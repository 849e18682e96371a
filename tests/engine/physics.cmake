target_sources(engine_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/physics/polygon_collider_2d_tests.cpp)
