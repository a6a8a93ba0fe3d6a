# zv_library(NAME SOURCES ... DEPS ...)
#   A static library of one src/ folder; tests link it.
function(zv_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()

# zv_test(NAME SOURCES ... DEPS ...)
#   One GoogleTest executable; ZV_TEST_DIR points at the folder of its sources
#   (fixtures live beside the tests).
function(zv_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  # Helpers shared by several test folders (tlac_qstring.h) live in tests/.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    ZV_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    ZV_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ZV_BINARY_DIR="${PROJECT_BINARY_DIR}")
  set_target_properties(${name} PROPERTIES
    AUTOMOC ON
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    # One property a value: a ";" inside a value would split it into two.
    # ZOLVIRT_TEST_BEH keeps every test away from the user's real settings.
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ENVIRONMENT_MODIFICATION "ZOLVIRT_TEST_BEH=set:1"
    DISCOVERY_TIMEOUT 60)
endfunction()

# Adds every direct or nested sub-folder of the current folder that has a
# CMakeLists.txt, in sorted order, so that a new module folder needs no edit here.
function(zv_add_subfolders)
  file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(l ${lists})
    get_filename_component(d ${l} DIRECTORY)
    add_subdirectory(${d})
  endforeach()
endfunction()
