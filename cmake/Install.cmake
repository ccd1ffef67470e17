# The installed package (component Development; the programs, their settings
# and the standard design package install with the default component): what another project needs to build a program on the
# tree's libraries, `find_package(Morvane)` then
# `target_link_libraries(app PRIVATE Morvane::designer)`, and to build design
# packages of its own with morvane_design_package.

include_guard(GLOBAL)
include(CMakePackageConfigHelpers)

get_property(morvane_libraries GLOBAL PROPERTY MORVANE_INSTALLED_LIBRARIES)
set(morvane_exported ${morvane_libraries})
if(TARGET morvane_packageinfo)
  list(APPEND morvane_exported morvane_packageinfo)
endif()
install(TARGETS ${morvane_exported} EXPORT MorvaneTargets
  ARCHIVE DESTINATION lib COMPONENT Development
  RUNTIME DESTINATION bin COMPONENT Development)
install(EXPORT MorvaneTargets NAMESPACE Morvane:: DESTINATION lib/cmake/Morvane
  COMPONENT Development)

# Headers keep the paths the tree includes them by.
foreach(dir platform designer inspector library editors)
  install(DIRECTORY "${PROJECT_SOURCE_DIR}/${dir}" DESTINATION include COMPONENT Development
    FILES_MATCHING PATTERN "*.h"
    PATTERN "resources" EXCLUDE)
endforeach()

# The design package SDK: its CMake functions and the sources the package
# information tool is made of are used by packages built outside the tree.
install(FILES
  "${PROJECT_SOURCE_DIR}/cmake/DesignPackage.cmake"
  "${PROJECT_SOURCE_DIR}/cmake/Resources.cmake"
  DESTINATION lib/cmake/Morvane COMPONENT Development)

configure_package_config_file("${PROJECT_SOURCE_DIR}/cmake/MorvaneConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/MorvaneConfig.cmake"
  INSTALL_DESTINATION lib/cmake/Morvane)
install(FILES "${PROJECT_BINARY_DIR}/MorvaneConfig.cmake" DESTINATION lib/cmake/Morvane
  COMPONENT Development)
