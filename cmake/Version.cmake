# The project's version (project() in the top CMakeLists.txt) is the only one: it reaches
# the programs' code through lumivex_version.h and every .exe's version information
# through one resource template.

configure_file(${CMAKE_CURRENT_LIST_DIR}/lumivex_version.h.in
  ${PROJECT_BINARY_DIR}/version/lumivex_version.h @ONLY)
# Link this to include "lumivex_version.h" (LUMIVEX_VERSION_TEXT and its parts).
add_library(lumivex_version INTERFACE)
target_include_directories(lumivex_version INTERFACE ${PROJECT_BINARY_DIR}/version)

# Resources are compiled in every directory of a Windows tree.
if(WIN32)
  enable_language(RC)
endif()

# lumivex_version_resource(TARGET DESCRIPTION)
# Gives a Windows program its version information (file and product version, its file
# name, DESCRIPTION, the copyright), and the version header. Nothing in a native tree.
function(lumivex_version_resource target description)
  target_link_libraries(${target} PRIVATE lumivex_version)
  if(NOT WIN32)
    return()
  endif()
  set(LUMIVEX_RESOURCE_TARGET ${target})
  set(LUMIVEX_RESOURCE_DESCRIPTION "${description}")
  set(resource ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version_resource.rc.in ${resource} @ONLY)
  target_sources(${target} PRIVATE ${resource})
endfunction()
