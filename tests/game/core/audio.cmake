cr_add_test_suite(game_core_audio_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/audio_controller_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio_settings_tests.cpp
  LIBS game_core_audio)

# The audio start-up module is built into the start-up library, which reads the module list; its test joins
# this suite once that library lists it.
get_target_property(CR_STARTUP_SOURCES game_core_startup SOURCES)
list(FILTER CR_STARTUP_SOURCES INCLUDE REGEX "audio_init_module\\.cpp$")
if(CR_STARTUP_SOURCES)
  target_sources(game_core_audio_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/audio_init_module_tests.cpp)
  target_link_libraries(game_core_audio_tests PRIVATE game_core_startup)
endif()
