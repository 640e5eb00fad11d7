# Unpacks the zip into a fresh temporary folder and runs the package suite (a Windows
# program, under Wine) on the programs in it; the folder is removed afterwards.
# cmake -DZIP=... -DFOLDER=... -DSUITE=package_tests.exe -DWINE_RUN=... -P run_suite.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/unpack_zip.cmake)
unpack_zip("${ZIP}" "${FOLDER}" package_dir temporary)

# The suite finds the programs through LUMIVEX_PACKAGE_DIR, a Windows path.
string(REPLACE "/" "\\" windows_dir "Z:${package_dir}")
set(ENV{LUMIVEX_PACKAGE_DIR} "${windows_dir}")
execute_process(COMMAND ${WINE_RUN} ${SUITE} RESULT_VARIABLE status)
file(REMOVE_RECURSE "${temporary}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the package suite failed (${status})")
endif()
