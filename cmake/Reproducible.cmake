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
