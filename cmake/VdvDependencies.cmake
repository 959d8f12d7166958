# Every dependency comes from the distribution's packages (scripts/bootstrap installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(ZLIB REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
pkg_check_modules(SWE REQUIRED IMPORTED_TARGET swe)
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
  find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Qml Quick QuickControls2 Pdf Network Concurrent QuickTest Test Svg)
endif()
