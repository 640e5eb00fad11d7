# The WebAssembly tree (scripts/build-tree.sh wasm, with Debian's emscripten): the
# portable libraries the fades are made of, the fade commands' command line and line
# path, the module that binds them for JavaScript, the package and the page.
# The command line's parse reports errors with exceptions, which Emscripten ignores
# unless asked; -Os: the module is downloaded by every page that fades.
add_compile_options(-fexceptions -Os)
add_link_options(-fexceptions -Os)
add_subdirectory(src)
add_subdirectory(tools/lumivex-cli)
# The package's folder as packed, which the page takes its loader from.
set(LUMIVEX_FADE_PACKAGE_STAGE ${PROJECT_BINARY_DIR}/packages/lumivex-fade)
add_subdirectory(tools/lumivex-wasm)
add_subdirectory(web)
