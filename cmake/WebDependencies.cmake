# The browser build's libraries: SDL2, Box2D, Bullet, pugixml and OpenSSL's libcrypto, built for WebAssembly
# from Debian's source packages by scripts/web-deps into CR_WEB_DEPS (BUILD/deps/prefix), and the
# header-only GLM, nlohmann-json and stb of Debian's packages, which that script links into the same
# include folder. They get the names the desktop's packages give them, so the rest of the build is the same.
set(CR_WEB_DEPS "${PROJECT_BINARY_DIR}/deps/prefix" CACHE PATH "Libraries built by scripts/web-deps")
if(NOT EXISTS "${CR_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${CR_WEB_DEPS}: run scripts/web-deps ${PROJECT_BINARY_DIR} first "
                      "(./play --web does both).")
endif()
set(CR_WEB_INCLUDE "${CR_WEB_DEPS}/include")

# cr_web_library(TARGET INCLUDE-SUBFOLDER LIBRARIES...)
function(cr_web_library target include)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libraries)
  foreach(name ${ARGN})
    list(APPEND libraries "${CR_WEB_DEPS}/lib/lib${name}.a")
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${CR_WEB_INCLUDE}/${include}"
    INTERFACE_LINK_LIBRARIES "${libraries}")
endfunction()

cr_web_library(SDL2::SDL2 SDL2 SDL2)
add_library(cr_sdl INTERFACE)
target_link_libraries(cr_sdl INTERFACE SDL2::SDL2)
cr_web_library(box2d::box2d "" box2d)
cr_web_library(pugixml::pugixml "" pugixml)
cr_web_library(OpenSSL::Crypto "" crypto)
add_library(cr_crypto INTERFACE)
target_link_libraries(cr_crypto INTERFACE OpenSSL::Crypto)
if(CR_BUILD_TESTS)
  cr_web_library(GTest::gtest "" gtest)
  cr_web_library(GTest::gtest_main "" gtest_main)
  cr_web_library(GTest::gmock "" gmock)
endif()
add_library(cr_bullet INTERFACE)
target_include_directories(cr_bullet SYSTEM INTERFACE "${CR_WEB_INCLUDE}/bullet")
target_link_libraries(cr_bullet INTERFACE "${CR_WEB_DEPS}/lib/libBulletDynamics.a"
  "${CR_WEB_DEPS}/lib/libBulletCollision.a" "${CR_WEB_DEPS}/lib/libLinearMath.a")
foreach(target glm::glm nlohmann_json::nlohmann_json)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${CR_WEB_INCLUDE}")
endforeach()
add_library(cr_stb INTERFACE)
target_include_directories(cr_stb SYSTEM INTERFACE "${CR_WEB_INCLUDE}")
add_library(cr_gl INTERFACE)
target_link_options(cr_gl INTERFACE -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

# The ad network's worker and the vibration patterns run as web workers: every object of a threaded module
# is built for shared memory.
add_compile_options(-pthread)
add_link_options(-pthread)
