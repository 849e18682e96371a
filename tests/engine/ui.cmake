target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ui/rect_layout_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/safe_area_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/pointer_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/text_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/ui_atlas_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/ui_render_tests.cpp
)
