# Helpers shared by every folder of the tree.
#
# Each platform folder is one static library made of every .cpp in it, so that
# adding a unit needs no edit of a build file. Dependencies point downwards only.

# morvane_library(<target> DEPS <targets...>)
function(morvane_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    # A folder with headers only so far.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE
      "$<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>" "$<INSTALL_INTERFACE:include>")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    set_property(GLOBAL APPEND PROPERTY MORVANE_INSTALLED_LIBRARIES ${target})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  # The tree's include paths ("designer/ObjEdit.h") hold the same once installed.
  target_include_directories(${target} PUBLIC
    "$<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>" "$<INSTALL_INTERFACE:include>")
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  # Every library of the tree is part of the installed package (cmake/Install.cmake).
  set_property(GLOBAL APPEND PROPERTY MORVANE_INSTALLED_LIBRARIES ${target})
endfunction()

# morvane_test(<target> DEPS <targets...>): one GoogleTest executable made of
# every .cpp in the current tests folder, registered with CTest.
function(morvane_test target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  # Only the sources that name the tree's paths get them on their command line,
  # so every other test source compiles the same in any checkout and ccache
  # shares it between work trees.
  foreach(source ${sources})
    file(STRINGS "${source}" path_uses REGEX "MORVANE_(SOURCE|CORPUS)_DIR" LIMIT_COUNT 1)
    if(path_uses)
      set_property(SOURCE "${source}" APPEND PROPERTY COMPILE_DEFINITIONS
        MORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        MORVANE_CORPUS_DIR="${PROJECT_SOURCE_DIR}/../shared/corpus/dfm")
    endif()
  endforeach()
  gtest_discover_tests(${target}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
