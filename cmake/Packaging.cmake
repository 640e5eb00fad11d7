# The download for Windows users: lumivex-VERSION-win64.zip at the top of the cross
# build tree, made by the target lumivex-zip (part of a whole build). It holds the three
# programs, README.txt and LICENSE.txt in one folder; packaging/make_zip.py packs it the
# same, byte for byte, from the same sources (cmake/Reproducible.cmake does the same for
# the programs).
if(NOT WIN32)
  return()
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The shipped programs leave out symbols and the debug information of the toolchain's
# libraries: a third of the size they would have, and no paths of the machines that
# built those libraries.
foreach(program lumivex lumivex-cli practice-client)
  target_link_options(${program} PRIVATE -s)
endforeach()

set(LUMIVEX_ZIP_FOLDER lumivex-${PROJECT_VERSION}-win64)
set(LUMIVEX_ZIP ${PROJECT_BINARY_DIR}/${LUMIVEX_ZIP_FOLDER}.zip)

# The two texts with Windows line ends, as Notepad shows them best.
set(texts ${PROJECT_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/packaging/README.txt.in ${texts}/README.txt
  @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${texts}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)


add_custom_command(OUTPUT ${LUMIVEX_ZIP}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/packaging/make_zip.py
    --output ${LUMIVEX_ZIP} --folder ${LUMIVEX_ZIP_FOLDER} --source ${PROJECT_SOURCE_DIR}
    $<TARGET_FILE:lumivex> $<TARGET_FILE:lumivex-cli> $<TARGET_FILE:practice-client>
    ${texts}/README.txt ${texts}/LICENSE.txt
  DEPENDS lumivex lumivex-cli practice-client ${texts}/README.txt ${texts}/LICENSE.txt
    ${PROJECT_SOURCE_DIR}/packaging/make_zip.py ${LUMIVEX_COMMIT_LOG}
  COMMENT "Packing ${LUMIVEX_ZIP_FOLDER}.zip"
  VERBATIM)
add_custom_target(lumivex-zip ALL DEPENDS ${LUMIVEX_ZIP})
