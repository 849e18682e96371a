# The easing curves and the tween scheduler with its cases and target operations (transforms, render,
# audio components and canvas UI elements).
cr_add_library(game_core_tween
  SOURCES
    ease.cpp
    tween.cpp
    tween_audio_targets.cpp
    tween_callback.cpp
    tween_case.cpp
    tween_case_collection.cpp
    tween_case_kinds.cpp
    tween_list.cpp
    tween_look_cases.cpp
    tween_path_cases.cpp
    tween_render_targets.cpp
    tween_scale_cases.cpp
    tween_transform.cpp
    tween_ui_targets.cpp
  DEPS engine)
