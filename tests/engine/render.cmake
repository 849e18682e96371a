target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/render/image_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/mesh_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/animator_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/camera_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/draw_list_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/particle_system_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/render_scene_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/render_test_scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/shader_dialect_tests.cpp
)
