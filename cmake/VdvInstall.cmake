# The program installed as a Linux desktop program (cmake --install, cpack -G DEB):
#   bin/vededuvezi
#   share/vededuvezi/           geonames.db and ephe/ (the program finds them there, see
#                               LinuxPlatformService::GetResourcesPath)
#   share/applications/vededuvezi.desktop, share/icons/hicolor/<size>/apps/vededuvezi.png
#   share/doc/vededuvezi/       the licences of the data files it ships
# The desktop entry's texts come from the catalogue (ProgrammaSoort, ProgrammaOmschrijving).
if(NOT VDV_BUILD_DESKTOP)
  return()
endif()
include(GNUInstallDirs)

# One catalogue row's four texts, as `<uitvoer>_nl`, `_en`, `_de` and `_fr`.
function(vdv_catalogus_rij lid uitvoer)
  file(GLOB bestanden "${PROJECT_SOURCE_DIR}/src/localization/catalogue/*.tsv")
  foreach(bestand IN LISTS bestanden)
    file(STRINGS "${bestand}" rij REGEX "^${lid}\t" ENCODING UTF-8)
    if(rij)
      string(REPLACE "\t" ";" cellen "${rij}")
      list(GET cellen 1 nl)
      list(GET cellen 2 en)
      list(GET cellen 3 de)
      list(GET cellen 4 fr)
      set(${uitvoer}_nl "${nl}" PARENT_SCOPE)
      set(${uitvoer}_en "${en}" PARENT_SCOPE)
      set(${uitvoer}_de "${de}" PARENT_SCOPE)
      set(${uitvoer}_fr "${fr}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "catalogue: no row ${lid}")
endfunction()

vdv_catalogus_rij(ProgrammaSoort _soort)
vdv_catalogus_rij(ProgrammaOmschrijving _omschrijving)
set(VDV_DESKTOP_TEKSTEN "GenericName=${_soort_en}")
foreach(_taal nl de fr)
  string(APPEND VDV_DESKTOP_TEKSTEN "\nGenericName[${_taal}]=${_soort_${_taal}}")
endforeach()
string(APPEND VDV_DESKTOP_TEKSTEN "\nComment=${_omschrijving_en}")
foreach(_taal nl de fr)
  string(APPEND VDV_DESKTOP_TEKSTEN "\nComment[${_taal}]=${_omschrijving_${_taal}}")
endforeach()
set(VDV_DESKTOP_BESTAND "${CMAKE_BINARY_DIR}/share/applications/vededuvezi.desktop")
configure_file("${PROJECT_SOURCE_DIR}/data/desktop/vededuvezi.desktop.in" "${VDV_DESKTOP_BESTAND}" @ONLY)

set(_resources "${CMAKE_BINARY_DIR}/bin/resources")
set(_gedeeld "${CMAKE_INSTALL_DATADIR}/vededuvezi")
install(TARGETS vededuvezi RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${_resources}/geonames.db" DESTINATION "${_gedeeld}")
# The links to the Swiss Ephemeris files of swe-standard-data stay links; the asteroid
# files the repository ships are copies.
install(DIRECTORY "${_resources}/ephe" DESTINATION "${_gedeeld}")
install(FILES "${VDV_DESKTOP_BESTAND}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/data/icons/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons"
        FILES_MATCHING PATTERN "*.png")
install(FILES "${PROJECT_SOURCE_DIR}/data/ephe/LICENSE.txt" DESTINATION "${CMAKE_INSTALL_DOCDIR}"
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
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${_soort_en}")
set(CPACK_PACKAGE_DESCRIPTION "${_omschrijving_en}.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vededuvezi <vededuvezi@localhost>")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${_afhankelijk}")
set(CPACK_GENERATOR "DEB")
include(CPack)
