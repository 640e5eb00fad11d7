# GoogleTest is built from Debian's sources for whichever compiler this tree uses,
# so the native and the mingw-w64 trees each get a matching copy.
set(LUMIVEX_GTEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest sources")
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${LUMIVEX_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# GoogleTest's own code is optimised only lightly, like the tests' own code: a suite does
# not measure its speed, and at -Og gtest-all compiles in 8 s of processor time against
# 20 s at -O3 (g++). The sanitizers still instrument it as the rest of the tree.
foreach(library gtest gtest_main gmock gmock_main)
  target_compile_options(${library} PRIVATE -Og)
endforeach()
