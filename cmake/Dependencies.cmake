# Every library comes from its Debian package; nothing is vendored or downloaded. The browser build takes
# the same libraries built for WebAssembly from Debian's sources (cmake/WebDependencies.cmake).
if(EMSCRIPTEN)
  include(cmake/WebDependencies.cmake)
  return()
endif()
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
# The engine opens SDL when a window, a sound device or a gamepad first needs it
# (engine/platform/sdl_library.h, engine/core/lazy_library.h), so it takes only SDL's headers here; what calls SDL itself (the
# platform tests, the bare probe) links SDL2::SDL2.
add_library(cr_sdl INTERFACE)
target_include_directories(cr_sdl SYSTEM INTERFACE $<TARGET_PROPERTY:SDL2::SDL2,INTERFACE_INCLUDE_DIRECTORIES>)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
# The GL functions: libepoxy on the desktop; Emscripten's own WebGL 2 in the browser.
add_library(cr_gl INTERFACE)
target_link_libraries(cr_gl INTERFACE PkgConfig::EPOXY)
find_package(glm REQUIRED CONFIG)
find_package(nlohmann_json 3 REQUIRED CONFIG)
find_package(pugixml REQUIRED CONFIG)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
# libcrypto, too, is opened when the save cipher first needs it (game/core/save/crypto_library.cpp).
add_library(cr_crypto INTERFACE)
target_include_directories(cr_crypto SYSTEM INTERFACE $<TARGET_PROPERTY:OpenSSL::Crypto,INTERFACE_INCLUDE_DIRECTORIES>)
# Box2D 2.4 ships a CMake config (box2d::box2d); Bullet's config only sets variables, so it gets a target here.
find_package(box2d 2.4 REQUIRED CONFIG)
find_package(Bullet REQUIRED CONFIG)
add_library(cr_bullet INTERFACE)
target_include_directories(cr_bullet SYSTEM INTERFACE ${BULLET_ROOT_DIR}/${BULLET_INCLUDE_DIR})
target_link_libraries(cr_bullet INTERFACE BulletDynamics BulletCollision LinearMath)
find_path(STB_INCLUDE_DIR stb/stb_truetype.h REQUIRED)

add_library(cr_stb INTERFACE)
target_include_directories(cr_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})

if(CR_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(CR_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED CONFIG)
endif()
