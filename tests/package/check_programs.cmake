# Checks the programs of the zip as files: they load no DLL beyond those every 64-bit
# Windows has (the C++ runtime is linked in), and they hold no path of the build machine.
# cmake -DZIP=... -DFOLDER=... -DOBJDUMP=... -DSOURCE_DIR=... -DBINARY_DIR=...
#   -P check_programs.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/unpack_zip.cmake)
unpack_zip("${ZIP}" "${FOLDER}" package_dir temporary)

# DLLs of Windows itself (compared without case).
set(system_dlls advapi32.dll comctl32.dll comdlg32.dll gdi32.dll imm32.dll kernel32.dll
  msvcrt.dll ole32.dll oleaut32.dll shell32.dll shlwapi.dll user32.dll version.dll
  winmm.dll ws2_32.dll)

set(problems)
foreach(program lumivex.exe lumivex-cli.exe practice-client.exe)
  set(file "${package_dir}/${program}")
  execute_process(COMMAND ${OBJDUMP} -p "${file}" OUTPUT_VARIABLE headers RESULT_VARIABLE status)
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
  if(NOT status EQUAL 0 OR imports STREQUAL "")
    list(APPEND problems "${program}: no import table read (${status})")
  endif()
  foreach(import IN LISTS imports)
    string(REPLACE "DLL Name: " "" dll "${import}")
    string(TOLOWER "${dll}" dll)
    if(NOT dll IN_LIST system_dlls)
      list(APPEND problems "${program} needs ${dll}")
    endif()
  endforeach()
  foreach(path "${SOURCE_DIR}" "${BINARY_DIR}")
    string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" pattern "${path}")
    file(STRINGS "${file}" found LIMIT_COUNT 1 REGEX "${pattern}")
    if(found)
      list(APPEND problems "${program} holds the build path ${path}: ${found}")
    endif()
  endforeach()
endforeach()

file(REMOVE_RECURSE "${temporary}")
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "the zip's programs need the build machine:\n  ${text}")
endif()
message(STATUS "lumivex.exe, lumivex-cli.exe and practice-client.exe: system DLLs only, no build paths")
