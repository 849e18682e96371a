cr_add_library(game_core_startup
  SOURCES
    audio_init_module.cpp
    init_module.cpp
    init_module_content_asset.cpp
    init_module_core.cpp
    init_module_outside.cpp
    init_module_template.cpp
    initialiser.cpp
    initialiser_content.cpp
    scene_loader.cpp
  DEPS game_core_audio game_core_prefs game_core_tween engine)
