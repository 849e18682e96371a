target_sources(engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/polygon_collider_2d.cpp)
