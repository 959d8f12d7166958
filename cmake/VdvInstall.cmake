# The program installed as a Linux desktop program (cmake --install, cpack -G DEB):
#   bin/vededuvezi
#   share/vededuvezi/           geonames.db and ephe/ (the program finds them there, see
#                               LinuxPlatformService::GetResourcesPath)
#   share/applications/vededuvezi.desktop, share/icons/hicolor/<size>/apps/vededuvezi.png
#   share/doc/vededuvezi/       copyright (machine-readable: the licences of everything it
#                               ships), changelog.Debian.gz, and the licence of the asteroid files
if(NOT VDV_BUILD_DESKTOP)
  return()
endif()
include(GNUInstallDirs)

set(_resources "${CMAKE_BINARY_DIR}/bin/resources")
set(_gedeeld "${CMAKE_INSTALL_DATADIR}/vededuvezi")
install(TARGETS vededuvezi RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${_resources}/geonames.db" DESTINATION "${_gedeeld}")
# The asteroid files the repository ships are copies; the Swiss Ephemeris files of
# swe-standard-data (VDV_EPHE_DATA) are links to them, relative where both lie under the
# install prefix (the package: /usr/share/vededuvezi/ephe/x -> ../../libswe/ephe/x), so the
# tree stays whole wherever it is unpacked; absolute for a prefix of its own (~/.local).
install(DIRECTORY "${PROJECT_SOURCE_DIR}/data/ephe/" DESTINATION "${_gedeeld}/ephe" FILES_MATCHING
        PATTERN "*.se1")
file(GLOB _ephe_links LIST_DIRECTORIES false RELATIVE "${VDV_EPHE_DATA}" "${VDV_EPHE_DATA}/*")
install(CODE "
  set(_map \"\${CMAKE_INSTALL_PREFIX}/${_gedeeld}/ephe\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${_map}\")
  foreach(_bestand ${_ephe_links})
    set(_doel \"${VDV_EPHE_DATA}/\${_bestand}\")
    string(FIND \"\${_doel}\" \"\${CMAKE_INSTALL_PREFIX}/\" _onder)
    if(_onder EQUAL 0)
      file(RELATIVE_PATH _doel \"\${_map}\" \"\${_doel}\")
    endif()
    file(REMOVE \"\$ENV{DESTDIR}\${_map}/\${_bestand}\")
    file(CREATE_LINK \"\${_doel}\" \"\$ENV{DESTDIR}\${_map}/\${_bestand}\" SYMBOLIC)
  endforeach()
")
install(FILES "${PROJECT_SOURCE_DIR}/data/desktop/vededuvezi.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/data/icons/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons"
        FILES_MATCHING PATTERN "*.png")
install(FILES "${PROJECT_SOURCE_DIR}/data/ephe/LICENSE.txt" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/vededuvezi"
        RENAME ephe-LICENSE.txt)
install(FILES "${PROJECT_SOURCE_DIR}/data/desktop/copyright" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/vededuvezi")
# The Debian changelog, compressed as Debian's tools do it: the maximum level and no name or
# time in the gzip header, so the same source gives the same bytes.
set(_changelog "${CMAKE_BINARY_DIR}/changelog.Debian.gz")
add_custom_command(OUTPUT "${_changelog}"
                   COMMAND gzip -9nc "${PROJECT_SOURCE_DIR}/data/desktop/changelog.Debian" > "${_changelog}"
                   DEPENDS "${PROJECT_SOURCE_DIR}/data/desktop/changelog.Debian" VERBATIM)
add_custom_target(vdv_changelog ALL DEPENDS "${_changelog}")
install(FILES "${_changelog}" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/vededuvezi")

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
# The package's own revision (0.1.0-1): the program is packaged apart from its source, and
# its changelog is changelog.Debian.gz, as Debian names it for such a package.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
# Who answers for the package: a name and an address that reaches them (Debian refuses an
# address on localhost). Set VDV_DEB_MAINTAINER when building a package of your own.
set(VDV_DEB_MAINTAINER "Vededuvezi developers <vededuvezi@sternwald.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VDV_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${_afhankelijk}")
set(CPACK_GENERATOR "DEB")
include(CPack)
