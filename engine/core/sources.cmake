add_library(engine STATIC
  core/charconv.cpp
  core/context.cpp
  core/curve.cpp
  core/data_files.cpp
  core/file_read.cpp
  core/folder_lock.cpp
  core/frame_loop.cpp
  core/lazy_library.cpp
  core/log.cpp
  core/math.cpp
  core/object.cpp
  core/paths.cpp
  core/preferences.cpp
  core/random.cpp
  core/safe_text.cpp
  core/routine.cpp
  core/scene_manager.cpp
  core/templates.cpp
  core/time.cpp
  core/transform.cpp
  core/world.cpp
)
target_include_directories(engine PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(engine PUBLIC glm::glm nlohmann_json::nlohmann_json ${CMAKE_DL_LIBS} PRIVATE cr_options)
