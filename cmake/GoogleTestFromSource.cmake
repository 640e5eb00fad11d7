# GoogleTest is built from Debian's sources for whichever compiler this tree uses,
# so the native and the mingw-w64 trees each get a matching copy.
set(LUMIVEX_GTEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest sources")
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${LUMIVEX_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
