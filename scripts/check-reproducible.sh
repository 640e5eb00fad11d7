#!/usr/bin/env bash
# Builds the Windows zip twice from this source in two fresh build folders at different
# paths (the second with another umask, time zone and locale, and later) and checks that
# the two zips are the same, byte for byte. Prints both SHA-256 sums. Then the same for
# the WebAssembly tree's page zip and lumivex-fade package (two fresh emscripten trees).
# The zip is dated SOURCE_DATE_EPOCH when it is set, else by the last commit.
# Usage: scripts/check-reproducible.sh [--keep]   (--keep: leave the two build folders)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
keep=0
[ "${1:-}" = "--keep" ] && keep=1
scripts/install-deps.sh

if [ -n "$(git status --porcelain 2>/dev/null)" ]; then
  echo "note: the working tree has uncommitted changes; both builds include them" >&2
fi
version="$(sed -n 's/^project(Lumivex VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
zip_name="lumivex-$version-win64.zip"
work="$(mktemp -d "${TMPDIR:-/tmp}/lumivex-reproducible.XXXXXX")"
first="$work/one"
second="$work/elsewhere/a-second-build-folder"
jobs="$(nproc)"

build() {  # build FOLDER: a fresh cross tree that makes only the zip
  cmake -S "$root" -B "$1" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DLUMIVEX_BENCHMARKS=OFF >"$1.log" 2>&1 &&
    cmake --build "$1" --target lumivex-zip -j "$jobs" >>"$1.log" 2>&1 ||
    { echo "the build in $1 failed; its log: $1.log" >&2; exit 1; }
}

echo "Building $zip_name in $first"
mkdir -p "$first"
build "$first"
echo "Building $zip_name again in $second"
mkdir -p "$second"
( umask 077; export TZ=Pacific/Auckland LC_ALL=C; build "$second" )

sha256sum "$first/$zip_name" "$second/$zip_name"

status=0
if ! cmp -s "$first/$zip_name" "$second/$zip_name"; then
  echo "NOT REPRODUCIBLE: the two zips differ" >&2
  for side in one two; do mkdir -p "$work/unpacked-$side"; done
  unzip -q "$first/$zip_name" -d "$work/unpacked-one"
  unzip -q "$second/$zip_name" -d "$work/unpacked-two"
  diff -r "$work/unpacked-one" "$work/unpacked-two" >&2 || true
  zipinfo -v "$first/$zip_name" >"$work/one.zipinfo"
  zipinfo -v "$second/$zip_name" >"$work/two.zipinfo"
  diff "$work/one.zipinfo" "$work/two.zipinfo" >&2 || true
  status=1
fi
# Neither build folder may be named inside the programs.
for folder in "$root" "$first" "$second"; do
  if unzip -p "$first/$zip_name" '*.exe' | grep -a -q -F "$folder"; then
    echo "the programs hold the build path $folder" >&2
    status=1
  fi
done

# The page's zip and the package's tarball, from two fresh WebAssembly trees.
web_zip="lumivex-web-$version.zip"
package_tgz="lumivex-fade-$version.tgz"
build_wasm() {  # build_wasm FOLDER: a fresh emscripten tree that makes only the two files
  NODE_PATH=/usr/share/nodejs emcmake cmake -S "$root" -B "$1" -G Ninja >"$1.log" 2>&1 &&
    NODE_PATH=/usr/share/nodejs cmake --build "$1" --target lumivex-web-zip lumivex-fade-npm \
      -j "$jobs" >>"$1.log" 2>&1 ||
    { echo "the build in $1 failed; its log: $1.log" >&2; exit 1; }
}
wasm_first="$work/wasm-one"
wasm_second="$work/elsewhere/a-second-wasm-folder"
echo "Building $web_zip and $package_tgz in $wasm_first"
mkdir -p "$wasm_first"
build_wasm "$wasm_first"
echo "Building them again in $wasm_second"
mkdir -p "$wasm_second"
( umask 077; export TZ=Pacific/Auckland LC_ALL=C; build_wasm "$wasm_second" )
for file in "$web_zip" "$package_tgz"; do
  sha256sum "$wasm_first/$file" "$wasm_second/$file"
  if ! cmp -s "$wasm_first/$file" "$wasm_second/$file"; then
    echo "NOT REPRODUCIBLE: the two $file differ" >&2
    status=1
  fi
done

if [ "$status" -eq 0 ]; then
  echo "REPRODUCIBLE: the two zips are identical, and so are the page's zips and the packages"
  [ "$keep" -eq 1 ] || rm -rf "$work"
else
  echo "the build folders are kept in $work" >&2
fi
exit "$status"
