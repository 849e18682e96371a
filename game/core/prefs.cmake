cr_add_library(game_core_prefs
  SOURCES
    prefs_settings.cpp
    prefs_settings_content.cpp
  DEPS engine)
