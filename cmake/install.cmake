# `cmake --install BUILD --prefix P` lays the game out as a Linux game:
#   P/bin/plumtuck
#   P/share/plumtuck/        levels, profile and services files, sprites, sounds, the window's icon
#   P/share/applications/, P/share/metainfo/, P/share/icons/hicolor/, P/share/man/man6/
#   P/share/doc/plumtuck/    licence, readme, changelog
# The game finds share/plumtuck from its own executable (PLUMTUCK_DATA_FROM_BIN),
# so the installed tree runs wherever it is moved. `cpack` in the build folder
# packs the same tree as a .tar.gz and a .deb.
set(PLUMTUCK_DATA_DEST "${CMAKE_INSTALL_DATADIR}/plumtuck")
# Installing and packing take what was built (`cmake --build --target plumtuck` is
# enough) instead of building every test and tool first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS plumtuck RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${PLUMTUCK_ASSETS_DIR}/Levels" DESTINATION "${PLUMTUCK_DATA_DEST}")
install(FILES "${PLUMTUCK_ASSETS_DIR}/profile.txt" "${PLUMTUCK_ASSETS_DIR}/services.txt"
        DESTINATION "${PLUMTUCK_DATA_DEST}")
install(DIRECTORY "${PLUMTUCK_GENERATED_DIR}/sprites" "${PLUMTUCK_GENERATED_DIR}/sounds"
        DESTINATION "${PLUMTUCK_DATA_DEST}")
install(FILES "${PLUMTUCK_GENERATED_DIR}/icons/128x128/apps/plumtuck.png"
        DESTINATION "${PLUMTUCK_DATA_DEST}/icons/128x128/apps")

install(DIRECTORY "${PLUMTUCK_GENERATED_DIR}/icons/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/org.plumtuck.Plumtuck.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/org.plumtuck.Plumtuck.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/plumtuck.6" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${CMAKE_SOURCE_DIR}/LICENSE" "${CMAKE_SOURCE_DIR}/README.md" "${CMAKE_SOURCE_DIR}/CHANGELOG.md"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")

set(CPACK_PACKAGE_NAME plumtuck)
set(CPACK_PACKAGE_VENDOR "The Plumtuck developers")
set(CPACK_PACKAGE_CONTACT "The Plumtuck developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Match-3 puzzle game with 200 levels")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_SOURCE_DIR}/LICENSE")
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-ttf-2.0-0, libsdl2-mixer-2.0-0, libsqlite3-0, fonts-dejavu-core")
include(CPack)
