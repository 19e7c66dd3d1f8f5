# The C++ that qmlcachegen writes for each QML file of a module costs a
# compiler run of its own, nearly all of it in the same Qt QML headers; every
# file keeps its code in a namespace of its own, so they compile together in
# batches of this many (a unity build of the generated files only).
set(ZVC_QML_UNITY_BATCH 16 CACHE STRING "qmlcachegen outputs per unity source (0 or 1: one each)")

# Called at the end of the folder that made <target>, once qt_add_qml_module
# has added the generated files: groups them; every other source of the
# target still compiles on its own.
function(zv_group_qml_cache target)
  if(NOT ZVC_QML_UNITY_BATCH GREATER 1)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(index 0)
  foreach(source IN LISTS sources)
    if(source MATCHES "/\\.rcc/qmlcache/${target}_.+_(qml|js|mjs)\\.cpp$")
      math(EXPR group "${index} / ${ZVC_QML_UNITY_BATCH}")
      set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "qml${group}")
      math(EXPR index "${index} + 1")
    endif()
  endforeach()
  if(index GREATER 1)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  endif()
endfunction()

# zv_add_library(<name> SOURCES ... [DEPS ...] [PCH ...])
# One static library per source folder, with our warning flags.
function(zv_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PCH" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE zv_warnings)
  if(ARG_PCH)
    target_precompile_headers(${name} PRIVATE ${ARG_PCH})
  endif()
  # (A deferred call's arguments are read when it runs: pass the name as text.)
  cmake_language(EVAL CODE "cmake_language(DEFER CALL zv_group_qml_cache [[${name}]])")
endfunction()

# Each test executable is one CTest test by default: starting a process with
# the sanitizers and Qt costs about half a second, which over a thousand test
# cases was most of the time CTest took. ZVC_TEST_EACH_CASE=ON registers every
# GoogleTest case as a test of its own instead (gtest_discover_tests), for
# running cases apart with `ctest -R`.
option(ZVC_TEST_EACH_CASE "One CTest test per GoogleTest case instead of per executable" OFF)

option(ZVC_TEST_UNITY "Compile the test files of each test executable in batches" ON)
set(ZVC_TEST_UNITY_BATCH 6 CACHE STRING "Test files per unity source")

# zv_add_test(<name> SOURCES ... DEPS ...)
# One test executable per library.
function(zv_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # A home folder of the test program's own (tests/support/TestHome.cpp).
  target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/TestHome.cpp)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/support/TestHome.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  # Test files compile together in small batches: most of each one's time is
  # spent in the same GoogleTest, Qt and JSON headers.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${ZVC_TEST_UNITY}
                                           UNITY_BUILD_BATCH_SIZE ${ZVC_TEST_UNITY_BATCH})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock zv_warnings)
  target_compile_definitions(${name} PRIVATE ZVC_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
                                            ZVC_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  zv_use_built_modules(${name})
  if(ZVC_TEST_EACH_CASE)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
  else()
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 900)
  endif()
endfunction()

# The platform's optional parts are modules (src/platform/Modules.h): shared
# libraries the program loads when a part is first used. They are built into
# the program's folder (ZVC_MODULE_DIR), where the program and the tests find
# them, and installed into ZVC_MODULE_INSTALL_DIR. `zvc_modules` builds them
# all; the program and every test depend on it.
include(GNUInstallDirs)
set(ZVC_MODULE_DIR "${CMAKE_BINARY_DIR}/src/app")
set(ZVC_MODULE_INSTALL_DIR "${CMAKE_INSTALL_LIBDIR}/zanvik-cards")
if(NOT TARGET zvc_modules)
  add_custom_target(zvc_modules)
endif()

# zv_use_built_modules(<target>): a test program that finds the modules of
# this build (tests/support/TestHome.cpp points the loader at them).
function(zv_use_built_modules target)
  target_compile_definitions(${target} PRIVATE ZVC_MODULE_PATH="${ZVC_MODULE_DIR}")
  add_dependencies(${target} zvc_modules)
endfunction()

# zv_add_module(<name> SOURCES ... [DEPS ...])
# The module zanvik-cards-<name>.so: it exports only its table (zvc_module),
# and every symbol it uses must be found in what it links.
function(zv_add_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  set(target zvc_${name})
  add_library(${target} MODULE ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    OUTPUT_NAME "zanvik-cards-${name}"
    LIBRARY_OUTPUT_DIRECTORY "${ZVC_MODULE_DIR}"
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} zv_warnings)
  # The sanitizers' runtime leaves symbols for the program to provide.
  if(NOT ZVC_SANITIZE)
    target_link_options(${target} PRIVATE "LINKER:-z,defs")
  endif()
  add_dependencies(zvc_modules ${target})
  install(TARGETS ${target} LIBRARY DESTINATION "${ZVC_MODULE_INSTALL_DIR}")
endfunction()
