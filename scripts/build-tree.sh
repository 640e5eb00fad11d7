#!/usr/bin/env bash
# Configures (the first time) and builds one of the project's four trees under build/:
#   native    g++, optimised: the portable libraries, their tests and lumivex-cli (./test
#             builds only lumivex-cli here), the benchmarks when named
#   cross     mingw-w64 for 64-bit Windows: everything, tests run under Wine
#   sanitize  clang with AddressSanitizer, UndefinedBehaviorSanitizer and the fuzz targets:
#             the native suite's tree in ./test
#   wasm      emscripten: the fade core, the lumivex-fade package and the page, their tests
# Usage: scripts/build-tree.sh TREE [TARGET...]   (no target: everything but the benchmarks)
set -euo pipefail
cd "$(dirname "$0")/.."
tree="${1:?usage: scripts/build-tree.sh native|cross|sanitize|wasm [TARGET...]}"
shift
dir="build/$tree"

settings=()
configure=(cmake)
case "$tree" in
  native) ;;
  cross) settings=(-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake) ;;
  sanitize)
    export CC=clang CXX=clang++
    settings=(-DLUMIVEX_SANITIZE=ON -DLUMIVEX_FUZZ=ON -DLUMIVEX_BENCHMARKS=OFF) ;;
  wasm)
    configure=(emcmake cmake)
    # Emscripten's optimizer runs on Node and needs Debian's acorn, which Node does not
    # look for where Debian puts it.
    export NODE_PATH=/usr/share/nodejs ;;
  *) echo "build-tree: no tree named '$tree' (native, cross, sanitize, wasm)" >&2; exit 2 ;;
esac

# The settings choose the compiler and toolchain, which a tree keeps from its first
# configuration; given again they would only be reported as unused.
if [ -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" >/dev/null
else
  "${configure[@]}" -S . -B "$dir" -G Ninja "${settings[@]}" >/dev/null
fi

targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
