# Flags for the project's own targets only; libraries found on the system keep their own.
add_library(cr_options INTERFACE)
target_compile_options(cr_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Werror)
target_compile_definitions(cr_options INTERFACE
  CR_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  CR_VERSION="${PROJECT_VERSION}")

if(CR_SANITIZE)
  target_compile_options(cr_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(cr_options INTERFACE -fsanitize=address,undefined)
endif()

# cr_add_library(NAME SOURCES... [DEPS ...]) makes a static library of the project's own code.
function(cr_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE cr_options)
endfunction()
