# The WebAssembly tree (scripts/build-tree.sh wasm, with Debian's emscripten): the
# portable libraries the fades are made of, the fade commands' command line and line
# path, the module that binds them for JavaScript, the package and the page.
# The command line's parse reports errors with exceptions, which Emscripten ignores
# unless asked; -Os: the module is downloaded by every page that fades.
add_compile_options(-fexceptions -Os)
add_link_options(-fexceptions -Os)
add_subdirectory(src)
add_subdirectory(tools/lumivex-cli)
add_subdirectory(tools/lumivex-wasm)
