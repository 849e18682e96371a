# The install tree and the .deb made from it. Everything sits relative to the prefix: the program finds its
# content at ../share/cardboard-rover/content from its own folder (engine::Paths::DefaultContentFolder).
include(GNUInstallDirs)
set(CR_APP_ID org.cardboardrover.CardboardRover)
set(CR_PACKAGE_FILES ${PROJECT_SOURCE_DIR}/app/package)

install(TARGETS cardboard-rover RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/cardboard-rover/content)
install(DIRECTORY ${CR_ICON_FOLDER} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CR_PACKAGE_FILES}/${CR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CR_PACKAGE_FILES}/${CR_APP_ID}.metainfo.xml ${PROJECT_BINARY_DIR}/${CR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${CR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# What Debian asks of every package: the copyright and a compressed changelog in its documentation folder,
# and a manual page for each program.
configure_file(${CR_PACKAGE_FILES}/changelog ${PROJECT_BINARY_DIR}/package/changelog @ONLY)
configure_file(${CR_PACKAGE_FILES}/cardboard-rover.6 ${PROJECT_BINARY_DIR}/package/cardboard-rover.6 @ONLY)
set(CR_PACKAGE_GZIPPED)
foreach(file changelog cardboard-rover.6)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/package/${file}.gz
    COMMAND gzip -n -9 -c ${PROJECT_BINARY_DIR}/package/${file} > ${PROJECT_BINARY_DIR}/package/${file}.gz
    DEPENDS ${PROJECT_BINARY_DIR}/package/${file})
  list(APPEND CR_PACKAGE_GZIPPED ${PROJECT_BINARY_DIR}/package/${file}.gz)
endforeach()
add_custom_target(package_docs ALL DEPENDS ${CR_PACKAGE_GZIPPED})
install(FILES ${CR_PACKAGE_FILES}/copyright ${PROJECT_BINARY_DIR}/package/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/cardboard-rover)
install(FILES ${PROJECT_BINARY_DIR}/package/cardboard-rover.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cardboard-rover)
set(CPACK_PACKAGE_VENDOR "The Cardboard Rover developers")
set(CPACK_PACKAGE_CONTACT "The Cardboard Rover developers <developers@cardboardrover.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait physics puzzle game with a cardboard rover")
set(CPACK_PACKAGE_DESCRIPTION "Each level hands you the body of a small cardboard rover and a few
parts: wheels, spiked wheels, a fan, a rocket, wings. Drag each part onto
a snap point of the body, launch, and fire the powered parts at the right
moments to climb, jump and glide to the finish, picking up coins that buy
new wall skins in the store.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian keeps the "games" section for programs in /usr/games, which is not on root's PATH; the game goes to
# /usr/bin like any other program, so its section is the general one.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the library packages the binary links; the font, the GL driver, SDL and libcrypto,
# which it opens at run time (SDL when a window or a sound first needs it, at its newest function's
# version; libcrypto for the save cipher), are added by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1, libsdl2-2.0-0 (>= 2.0.18), libssl3 (>= 3.0.0)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
