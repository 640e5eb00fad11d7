#!/usr/bin/env bash
# Configures (the first time) and builds one of the project's three trees under build/:
#   native    g++, optimised: the portable libraries, their tests and lumivex-cli (./test
#             builds only lumivex-cli here), the benchmarks when named
#   cross     mingw-w64 for 64-bit Windows: everything, tests run under Wine
#   sanitize  clang with AddressSanitizer, UndefinedBehaviorSanitizer and the fuzz targets:
#             the native suite's tree in ./test
# Usage: scripts/build-tree.sh TREE [TARGET...]   (no target: everything but the benchmarks)
set -euo pipefail
cd "$(dirname "$0")/.."
tree="${1:?usage: scripts/build-tree.sh native|cross|sanitize [TARGET...]}"
shift
dir="build/$tree"

settings=()
case "$tree" in
  native) ;;
  cross) settings=(-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake) ;;
  sanitize)
    export CC=clang CXX=clang++
    settings=(-DLUMIVEX_SANITIZE=ON -DLUMIVEX_FUZZ=ON -DLUMIVEX_BENCHMARKS=OFF) ;;
  *) echo "build-tree: no tree named '$tree' (native, cross, sanitize)" >&2; exit 2 ;;
esac

# The settings choose the compiler and toolchain, which a tree keeps from its first
# configuration; given again they would only be reported as unused.
if [ -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" >/dev/null
else
  cmake -S . -B "$dir" -G Ninja "${settings[@]}" >/dev/null
fi

targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
