target_sources(engine_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/audio/audio_device_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio/audio_mixer_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio/synth_tests.cpp
)
