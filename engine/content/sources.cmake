target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/content_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/content_node.cpp
)
