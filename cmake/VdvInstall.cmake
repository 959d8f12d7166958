# The program installed as a Linux desktop program (cmake --install, cpack -G DEB):
#   bin/vededuvezi
#   share/vededuvezi/           geonames.db and ephe/ (the program finds them there, see
#                               LinuxPlatformService::GetResourcesPath)
#   share/applications/vededuvezi.desktop, share/icons/hicolor/<size>/apps/vededuvezi.png
#   share/doc/vededuvezi/       the licences of the data files it ships
if(NOT VDV_BUILD_DESKTOP)
  return()
endif()
include(GNUInstallDirs)

set(_resources "${CMAKE_BINARY_DIR}/bin/resources")
set(_gedeeld "${CMAKE_INSTALL_DATADIR}/vededuvezi")
install(TARGETS vededuvezi RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${_resources}/geonames.db" DESTINATION "${_gedeeld}")
# The links to the Swiss Ephemeris files of swe-standard-data stay links; the asteroid
# files the repository ships are copies.
install(DIRECTORY "${_resources}/ephe" DESTINATION "${_gedeeld}")
install(FILES "${PROJECT_SOURCE_DIR}/data/desktop/vededuvezi.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/data/icons/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons"
        FILES_MATCHING PATTERN "*.png")
install(FILES "${PROJECT_SOURCE_DIR}/data/ephe/LICENSE.txt" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/vededuvezi"
        RENAME ephe-LICENSE.txt)

# ---- The Debian package (cpack -G DEB in the build folder) ---------------------------------
# Its dependencies are every Debian package the program needs at run time: the libraries it
# links (found with ldd and dpkg -S on the built program, data/desktop/debian-depends.txt),
# the QML modules its layouts and Qt's dialogs import, the platform plugins, the ephemeris
# files its ephe/ links to, the time zones and the text font.
file(STRINGS "${PROJECT_SOURCE_DIR}/data/desktop/debian-depends.txt" _afhankelijk REGEX "^[^#]")
list(JOIN _afhankelijk ", " _afhankelijk)
set(CPACK_PACKAGE_NAME "vededuvezi")
set(CPACK_PACKAGE_VENDOR "Vededuvezi")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Astrology workbench")
set(CPACK_PACKAGE_DESCRIPTION "Computes and reads charts, with a private database of persons.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vededuvezi <vededuvezi@localhost>")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${_afhankelijk}")
set(CPACK_GENERATOR "DEB")
include(CPack)
