# Helpers shared by every library, test and benchmark target.

option(VDV_WERROR "Treat compiler warnings in our own code as errors" OFF)

set(VDV_WARNING_FLAGS
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wimplicit-fallthrough
  # Records are built with designated initializers that leave defaulted fields out.
  -Wno-missing-field-initializers)
if(VDV_WERROR)
  list(APPEND VDV_WARNING_FLAGS -Werror)
endif()
add_library(vdv_warnings INTERFACE)
target_compile_options(vdv_warnings INTERFACE ${VDV_WARNING_FLAGS})

# Relative relocations packed (DT_RELR) where the linker and C library know them: the loader
# reads a few kilobytes instead of megabytes of relocation entries at every start.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" VDV_HEEFT_RELR)
if(VDV_HEEFT_RELR)
  add_link_options("-Wl,-z,pack-relative-relocs")
endif()

# Every function and every constant in a section of its own, so that the linker can lay the
# code a start runs side by side (vdv_opstartvolgorde below): the pages a start touches then
# hold little besides, instead of a few functions of every area each.
add_compile_options(-ffunction-sections -fdata-sections)

# vdv_opstartvolgorde(<target>): links <target> so that the functions and the compiled QML
# layouts a start of the program uses lie side by side, each kind at the front of the linker's
# own .text and .rodata. cmake/opstartvolgorde.txt lists their sections (made by
# scripts/opstartvolgorde from a profile of a start); the linker's default script, as GNU ld
# prints it for this compiler, gets the lists put in front of its catch-all lines. A name the
# list holds that no longer exists matches nothing, so a stale list costs memory, not the
# build; a linker whose script this cannot read (lld, gold) links as it always does.
set(VDV_OPSTARTVOLGORDE "${PROJECT_SOURCE_DIR}/cmake/opstartvolgorde.txt")
set(VDV_OPSTARTSCRIPT "")
if(EXISTS "${VDV_OPSTARTVOLGORDE}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${VDV_OPSTARTVOLGORDE}")
  set(_vo_map "${CMAKE_BINARY_DIR}/opstartvolgorde")
  file(WRITE "${_vo_map}/leeg.cpp" "int main() { return 0; }\n")
  separate_arguments(_vo_vlaggen UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
  if(VDV_HEEFT_RELR)
    list(APPEND _vo_vlaggen "-Wl,-z,pack-relative-relocs")
  endif()
  execute_process(
    COMMAND "${CMAKE_CXX_COMPILER}" ${_vo_vlaggen} -Wl,--verbose leeg.cpp -o leeg
    WORKING_DIRECTORY "${_vo_map}"
    OUTPUT_VARIABLE _vo_uit ERROR_QUIET RESULT_VARIABLE _vo_rc)
  set(_vo_streep "==================================================")
  string(FIND "${_vo_uit}" "${_vo_streep}" _vo_begin)
  string(FIND "${_vo_uit}" "${_vo_streep}" _vo_eind REVERSE)
  set(_vo_code "*(.text .stub .text.* .gnu.linkonce.t.*)")
  set(_vo_data "*(.rodata .rodata.* .gnu.linkonce.r.*)")
  if(_vo_rc EQUAL 0 AND _vo_begin GREATER -1 AND _vo_eind GREATER _vo_begin)
    math(EXPR _vo_begin "${_vo_begin} + 50")
    math(EXPR _vo_lengte "${_vo_eind} - ${_vo_begin}")
    string(SUBSTRING "${_vo_uit}" ${_vo_begin} ${_vo_lengte} _vo_script)
    string(FIND "${_vo_script}" "${_vo_code}" _vo_heeft_code)
    string(FIND "${_vo_script}" "${_vo_data}" _vo_heeft_data)
    if(_vo_heeft_code GREATER -1 AND _vo_heeft_data GREATER -1)
      file(STRINGS "${VDV_OPSTARTVOLGORDE}" _vo_secties REGEX "^\\.(text|rodata)\\.[A-Za-z0-9_.$]+$")
      set(_vo_tekst "")
      set(_vo_ro "")
      foreach(_vo_sectie IN LISTS _vo_secties)
        if(_vo_sectie MATCHES "^\\.text")
          string(APPEND _vo_tekst "    *(${_vo_sectie})\n")
        else()
          string(APPEND _vo_ro "    *(${_vo_sectie})\n")
        endif()
      endforeach()
      file(WRITE "${_vo_map}/code.ld" "${_vo_tekst}")
      file(WRITE "${_vo_map}/data.ld" "${_vo_ro}")
      string(REPLACE "${_vo_code}" "INCLUDE \"${_vo_map}/code.ld\"\n    ${_vo_code}" _vo_script "${_vo_script}")
      string(REPLACE "${_vo_data}" "INCLUDE \"${_vo_map}/data.ld\"\n    ${_vo_data}" _vo_script "${_vo_script}")
      file(WRITE "${_vo_map}/programma.ld" "${_vo_script}")
      set(VDV_OPSTARTSCRIPT "${_vo_map}/programma.ld")
    endif()
  endif()
  if(NOT VDV_OPSTARTSCRIPT)
    message(STATUS "The linker's script could not be read: the program links without the start's order")
  endif()
endif()
function(vdv_opstartvolgorde target)
  if(VDV_OPSTARTSCRIPT)
    target_link_options(${target} PRIVATE "LINKER:-T,${VDV_OPSTARTSCRIPT}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${VDV_OPSTARTSCRIPT}")
  endif()
endfunction()

# Debug information compressed (zlib) in the objects, archives and programs: about 27 programs
# each hold the whole desktop library, and uncompressed their debug information alone filled
# the disk of a CI machine. gdb, addr2line and the sanitizers' symbolizer read it as it is.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag("-gz" VDV_HEEFT_GZ)
if(VDV_HEEFT_GZ)
  add_compile_options("$<$<CONFIG:Debug,RelWithDebInfo>:-gz>")
  add_link_options("$<$<CONFIG:Debug,RelWithDebInfo>:-gz>")
endif()

# Jobs at a time (Ninja), from the memory available when the build is configured
# (VdvGeheugen.cmake: the system's available memory, and no more than the limit of the
# process's control group leaves, as in a container or under systemd-run -p MemoryMax=...).
# The peaks measured (peak resident memory of ld and cc1plus, GCC 12, GNU ld):
#   - a link of a program that holds the whole desktop library: 3.9 GiB without the sanitizers
#     (desktop_tests; the program 2.2 GiB), 5.5 GiB with them: vdv_link_mib;
#   - a compile: 1.7 GiB without the sanitizers at the 99th percentile (median 0.9), 1.2 GiB
#     with them (median 0.3): vdv_compile_mib. The two largest (the desktop library's moc
#     compilation and QML type registrations, up to 4 GiB) come before any such link, which
#     needs that library.
# A third of the memory goes to links, at least one; what the links leave goes to compiles, at
# least one; the build's -j bounds both as well. VDV_LINK_JOBS and VDV_COMPILE_JOBS set them by
# hand, VDV_GEHEUGEN_MIB the memory they are sized from; otherwise every configure sizes them
# again from the memory of that moment.
if(CMAKE_GENERATOR MATCHES "Ninja")
  include(VdvGeheugen)
  if(VDV_SANITIZE)
    set(vdv_link_mib 5632)
    set(vdv_compile_mib 1216)
  else()
    set(vdv_link_mib 4096)
    set(vdv_compile_mib 1792)
  endif()
  # A build folder configured before kept the figure it sized then under this name: sized anew.
  get_property(vdv_oud CACHE VDV_LINK_JOBS PROPERTY HELPSTRING)
  if(vdv_oud STREQUAL "Links that run at once (Ninja)")
    unset(VDV_LINK_JOBS CACHE)
  endif()
  set(VDV_GEHEUGEN_MIB "" CACHE STRING "Memory (MiB) the jobs of a build are sized from (empty: available now)")
  set(VDV_LINK_JOBS "" CACHE STRING "Links that run at once (Ninja; empty: from the memory)")
  set(VDV_COMPILE_JOBS "" CACHE STRING "Compiles that run at once (Ninja; empty: from the memory)")
  if(VDV_GEHEUGEN_MIB)
    set(vdv_geheugen_mib "${VDV_GEHEUGEN_MIB}")
  else()
    vdv_beschikbaar_geheugen(vdv_geheugen_mib)
  endif()
  vdv_taken(vdv_links "${VDV_LINK_JOBS}" "${vdv_geheugen_mib} / 3 / ${vdv_link_mib}")
  vdv_taken(vdv_compiles "${VDV_COMPILE_JOBS}"
            "(${vdv_geheugen_mib} - ${vdv_links} * ${vdv_link_mib}) / ${vdv_compile_mib}")
  message(STATUS "Jobs at a time for ${vdv_geheugen_mib} MiB of memory: ${vdv_links} links, ${vdv_compiles} compiles")
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS "vdv_link=${vdv_links}" "vdv_compile=${vdv_compiles}")
  set(CMAKE_JOB_POOL_LINK vdv_link)
  set(CMAKE_JOB_POOL_COMPILE vdv_compile)
endif()

add_library(vdv_sanitizers INTERFACE)
if(VDV_SANITIZE)
  target_compile_options(vdv_sanitizers INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(vdv_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

# vdv_library(<name> [DEPS ...]): a static library from every source under src/<name>/.
# Headers are included as "<name>/area/Type.h" relative to src/.
function(vdv_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h")
  list(FILTER sources EXCLUDE REGEX "${CMAKE_CURRENT_SOURCE_DIR}/${name}/main\\.cpp$")
  set(cpp_sources ${sources})
  list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
  if(cpp_sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/generated")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} vdv_sanitizers PRIVATE vdv_warnings)
  else()
    # Headers only so far: an interface target keeps the dependency graph in place.
    add_library(${name} INTERFACE ${sources})
    target_include_directories(${name} INTERFACE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/generated")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} vdv_sanitizers)
  endif()
  vdv_header_check(${name} "${CMAKE_CURRENT_SOURCE_DIR}" ${sources})
endfunction()

# vdv_header_check(<target> <include root> <files...>): compiles every header among <files> on its
# own (twice in one unit, so a missing include guard shows too), so a header that leans on what its
# includer happened to include first fails the build even when nothing includes it yet.
function(vdv_header_check target root)
  set(units)
  foreach(file IN LISTS ARGN)
    if(NOT file MATCHES "\\.h$")
      continue()
    endif()
    file(RELATIVE_PATH rel "${root}" "${file}")
    set(unit "${CMAKE_BINARY_DIR}/header_check/${rel}.cpp")
    file(CONFIGURE OUTPUT "${unit}" CONTENT "#include \"${rel}\"\n#include \"${rel}\"\n" @ONLY)
    list(APPEND units "${unit}")
  endforeach()
  if(units)
    add_library(${target}_header_check OBJECT ${units})
    target_link_libraries(${target}_header_check PRIVATE ${target} vdv_warnings)
  endif()
endfunction()

# vdv_embed(<target> <symbol> <file>): compiles <file> into <target> as bytes reachable through
# the function vdv::embedded::<symbol>() declared in "embedded/<symbol>.h".
function(vdv_embed target symbol file)
  set(out_dir "${CMAKE_BINARY_DIR}/generated/embedded")
  add_custom_command(
    OUTPUT "${out_dir}/${symbol}.cpp" "${out_dir}/${symbol}.h"
    COMMAND vdv_embed_tool "${symbol}" "${file}" "${out_dir}"
    DEPENDS vdv_embed_tool "${file}"
    COMMENT "Embedding ${symbol}"
    VERBATIM)
  target_sources(${target} PRIVATE "${out_dir}/${symbol}.cpp" "${out_dir}/${symbol}.h")
endfunction()

# vdv_test(<name> DEPS ...): one GoogleTest executable from every source under tests/<dir>/.
function(vdv_test name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main vdv_warnings vdv_sanitizers)
  target_compile_definitions(${name} PRIVATE
    VDV_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VDV_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${dir}/data")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${dir})
endfunction()
