cr_add_library(game_core_pool
  SOURCES
    pool_types.cpp
    pool_settings.cpp
    pool.cpp
    pool_manager.cpp
    pool_cache.cpp
    pool_settings_reader.cpp
  DEPS engine)
