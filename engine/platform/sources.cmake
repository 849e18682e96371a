target_sources(engine PRIVATE
  platform/ad_network.cpp
  platform/ad_page.cpp
  platform/application.cpp
  platform/backend.cpp
  platform/frame_capture.cpp
  platform/headless_backend.cpp
  platform/input_playback.cpp
  platform/offscreen_view.cpp
  platform/sdl_library.cpp
  platform/sdl_input.cpp
  platform/system_browser.cpp
  platform/window_backend.cpp
)
target_link_libraries(engine PUBLIC cr_sdl cr_gl PRIVATE cr_stb)
