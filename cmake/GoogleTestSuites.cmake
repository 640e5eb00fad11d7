# One CTest test per GoogleTest test suite (the tests of one fixture, run in one process),
# and one per case of a parameterised suite.
#
# Under Wine every process costs a start of its own, and an end-to-end suite starts the
# practice client once per process: run one process per fixture instead of one per test
# case, and the fixture's tests share that start as GoogleTest intends.
#
#   lumivex_add_test_suites(TARGET [PROPERTIES name value ...])
#
# The suites are listed when CTest starts (the program is asked with --gtest_list_tests,
# through the cross tree's emulator), and again whenever the program has been rebuilt.
# Run alone with `cmake -P`, this file writes that list; CTest does it through the
# include file that the function below registers.

if(CMAKE_SCRIPT_MODE_FILE)
  # Script mode: EXECUTABLE, EMULATOR (may be empty), OUTPUT, PROPERTIES (a ;-list).
  execute_process(
    COMMAND ${EMULATOR} "${EXECUTABLE}" --gtest_list_tests
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    TIMEOUT 120)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${status}):\n${listing}${errors}")
  endif()
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(content "")
  set(suite "")
  foreach(line IN LISTS lines)
    # A suite's line starts in the first column and ends in "." (a typed or
    # parameterised suite adds "  # TypeParam = ..." after it); its tests are indented.
    # A parameterised suite runs one case a process: its cases are many and may be long,
    # and this way they share the processors.
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      if(NOT suite MATCHES "/")
        set(name "${suite}")
        set(filter "${suite}.*")
      else()
        continue()
      endif()
    elseif(suite MATCHES "/" AND line MATCHES "^  ([^ ]+)")
      set(name "${suite}.${CMAKE_MATCH_1}")
      set(filter "${name}")
    else()
      continue()
    endif()
    string(APPEND content
      "add_test([==[${name}]==] ${EMULATOR} [==[${EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES ${PROPERTIES})\n")
  endforeach()
  file(WRITE "${OUTPUT}" "${content}")
  return()
endif()

set(LUMIVEX_TEST_SUITES_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

function(lumivex_add_test_suites target)
  cmake_parse_arguments(ARG "" "" "PROPERTIES" ${ARGN})
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  string(REPLACE ";" " " properties "${ARG_PROPERTIES}")
  # A tree built only for some targets (./test builds lumivex-cli alone in the native
  # tree) has programs that were never built: each is one failing test, named, and not
  # asked for its list.
  file(GENERATE OUTPUT "${include_file}" CONTENT
"if(NOT EXISTS [==[$<TARGET_FILE:${target}>]==])
  add_test([==[${target}.not_built]==] [==[${CMAKE_COMMAND}]==] -E false)
  return()
endif()
if(NOT EXISTS [==[${list_file}]==] OR
   [==[$<TARGET_FILE:${target}>]==] IS_NEWER_THAN [==[${list_file}]==] OR
   [==[${LUMIVEX_TEST_SUITES_SCRIPT}]==] IS_NEWER_THAN [==[${list_file}]==])
  execute_process(
    COMMAND [==[${CMAKE_COMMAND}]==]
      [==[-DEXECUTABLE=$<TARGET_FILE:${target}>]==]
      [==[-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}]==]
      [==[-DOUTPUT=${list_file}]==]
      [==[-DPROPERTIES=${properties}]==]
      -P [==[${LUMIVEX_TEST_SUITES_SCRIPT}]==]
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    file(REMOVE [==[${list_file}]==])
    add_test([==[${target}.listing]==] [==[${CMAKE_COMMAND}]==] -E false)
  endif()
endif()
if(EXISTS [==[${list_file}]==])
  include([==[${list_file}]==])
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
