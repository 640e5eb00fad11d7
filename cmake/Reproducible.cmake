# The Windows programs are built the same, byte for byte, from the same sources in any
# build folder: no build paths in the code (__FILE__ and the like are written relative
# to the source and build folders) and no link time stamp in the executables.
if(WIN32)
  # GCC uses the last matching map; the build folder may lie inside the source folder.
  add_compile_options(
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>"
    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>")
  add_link_options(-Wl,--no-insert-timestamp)
endif()

# The zips are dated by the last commit: a packing that depends on LUMIVEX_COMMIT_LOG
# (the log of HEAD; empty outside a git checkout) runs again after a new commit.
execute_process(COMMAND git rev-parse --absolute-git-dir
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE git_status ERROR_QUIET)
set(LUMIVEX_COMMIT_LOG)
if(git_status EQUAL 0 AND EXISTS ${git_dir}/logs/HEAD)
  set(LUMIVEX_COMMIT_LOG ${git_dir}/logs/HEAD)
endif()
