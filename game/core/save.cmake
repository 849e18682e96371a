# The file serializer (MS-NRBF and XML encodings, text cipher) and the save registry.
cr_add_library(game_core_save
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/msnrbf_document.cpp
    ${CMAKE_CURRENT_LIST_DIR}/msnrbf_reader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/msnrbf_writer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_controller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_controller_records.cpp
    ${CMAKE_CURRENT_LIST_DIR}/serializer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/serializer_cipher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/serializer_fields.cpp
    ${CMAKE_CURRENT_LIST_DIR}/serializer_files.cpp
  DEPS engine game_core_tween pugixml::pugixml OpenSSL::Crypto)
