target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/collider_2d.cpp
  ${CMAKE_CURRENT_LIST_DIR}/collider_3d.cpp
  ${CMAKE_CURRENT_LIST_DIR}/convex_decomposition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ear_clipping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics_world_2d.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics_world_2d_sync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics_world_3d.cpp
  ${CMAKE_CURRENT_LIST_DIR}/polygon_collider_2d.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rigidbody_2d.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rigidbody_3d.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wheel_joint_2d.cpp
)
target_link_libraries(engine PRIVATE box2d::box2d cr_bullet)
