target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/physics/convex_decomposition_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics/physics_2d_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics/physics_3d_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics/physics_settings_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics/polygon_collider_2d_tests.cpp
)
