# Flags for the project's own targets only; libraries found on the system keep their own.
add_library(cr_options INTERFACE)
target_compile_options(cr_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
# Warnings fail the build for the project's developers (./test, CI), not for a packager whose compiler may
# warn where ours does not.
# GCC 12 warns of an overlapping memcpy inside libstdc++'s own std::string appends at -O3 (its bug 105651):
# nothing in our code to mend, and the warning is wrong, so it is off for that compiler alone.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(cr_options INTERFACE -Wno-restrict)
endif()
if(CR_WERROR)
  target_compile_options(cr_options INTERFACE -Werror)
endif()
target_compile_definitions(cr_options INTERFACE CR_VERSION="${PROJECT_VERSION}")

if(CR_SANITIZE)
  target_compile_options(cr_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(cr_options INTERFACE -fsanitize=address,undefined)
endif()

# The fuzz targets link libFuzzer's main; every library they reach is instrumented for its coverage
# guidance and checked by the same sanitizers, so a fault anywhere under a target stops the run.
if(CR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "CR_FUZZ needs clang (libFuzzer); configure with -DCMAKE_CXX_COMPILER=clang++ "
                        "-DCMAKE_C_COMPILER=clang, or use scripts/fuzz. This compiler is ${CMAKE_CXX_COMPILER_ID}.")
  endif()
  # Clang 14 cannot assemble a coroutine with both the coverage hooks and the "function" check
  # ("Cannot represent a difference across sections"); that check, of calls through a function pointer of
  # the wrong type, is the one part of UBSan left out here.
  target_compile_options(cr_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize=function -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(cr_options INTERFACE -fsanitize=address,undefined)
endif()

# cr_add_library(NAME SOURCES... [DEPS ...]) makes a static library of the project's own code.
function(cr_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE cr_options)
endfunction()
