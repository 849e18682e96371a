# Every library comes from its Debian package; nothing is vendored or downloaded.
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
find_package(glm REQUIRED CONFIG)
find_package(nlohmann_json 3 REQUIRED CONFIG)
find_package(pugixml REQUIRED CONFIG)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_path(STB_INCLUDE_DIR stb/stb_truetype.h REQUIRED)

add_library(cr_stb INTERFACE)
target_include_directories(cr_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})

if(CR_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(CR_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED CONFIG)
endif()
