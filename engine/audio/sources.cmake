target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/audio_clip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_device.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_mixer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/background_clip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clip_cache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music_synth.cpp
  ${CMAKE_CURRENT_LIST_DIR}/synth.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vibrator.cpp
)
target_link_libraries(engine PUBLIC cr_sdl)
