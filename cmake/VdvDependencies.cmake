# Every dependency comes from the distribution's packages (scripts/bootstrap installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(ZLIB REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
pkg_check_modules(SWE REQUIRED IMPORTED_TARGET swe)
# The Swiss Ephemeris is loaded at its first call (src/services/ephemeris/SweBibliotheek.cpp),
# by the name its file gives itself; the programs take its headers, not the library.
find_library(VDV_SWE_BESTAND NAMES swe HINTS ${SWE_LIBRARY_DIRS} REQUIRED)
find_program(VDV_READELF NAMES readelf REQUIRED)
execute_process(COMMAND "${VDV_READELF}" -d "${VDV_SWE_BESTAND}" OUTPUT_VARIABLE _swe_dynamisch
                RESULT_VARIABLE _swe_uitkomst)
if(NOT _swe_uitkomst EQUAL 0 OR NOT _swe_dynamisch MATCHES "\\(SONAME\\)[^[]*\\[([^]]+)\\]")
  message(FATAL_ERROR "No soname in ${VDV_SWE_BESTAND}")
endif()
set(VDV_SWE_SONAME "${CMAKE_MATCH_1}")
add_library(vdv_swe INTERFACE)
if(SWE_INCLUDE_DIRS)
  target_include_directories(vdv_swe SYSTEM INTERFACE ${SWE_INCLUDE_DIRS})
endif()
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/SweBibliotheekNaam.h"
     CONTENT "#pragma once\n// The file name the Swiss Ephemeris library gives itself.\n#define VDV_SWE_BIBLIOTHEEK \"@VDV_SWE_SONAME@\"\n" @ONLY)
target_link_libraries(vdv_swe INTERFACE ${CMAKE_DL_LIBS})
pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)
# The PDF writer shapes its text (HarfBuzz) and orders it by direction (FriBidi).
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)

# date/tz over the system IANA database in /usr/share/zoneinfo (USE_OS_TZDB).
find_package(date REQUIRED CONFIG)

if(VDV_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(VDV_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
if(VDV_BUILD_DESKTOP)
  # The reports look up installed fonts for characters the program's fonts lack.
  pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
  # On X11 the window manager's close request for a window under a modal dialog is read from
  # the window system's messages, which Qt drops (desktop/shell/SluitverzoekX11).
  pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Qml Quick QuickControls2 Pdf Network Concurrent QuickTest Test Svg)
endif()
