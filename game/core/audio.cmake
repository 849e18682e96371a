# The audio controller, its settings asset (with the synthesised clips) and the vibration service.
cr_add_library(game_core_audio
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/audio_controller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio_controller_cases.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio_controller_settings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio_controller_vibration.cpp
  DEPS game_core_prefs game_core_tween engine)
