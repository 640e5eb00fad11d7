#!/usr/bin/env bash
# Makes a release's downloads in out/release/, with their SHA-256 sums in SHA256SUMS:
#   lumivex-VERSION-win64.zip   the Windows programs (the cross tree)
#   lumivex-web-VERSION.zip     the page: static files for any web server, or a folder
#   lumivex-fade-VERSION.tgz    the JavaScript package, for `npm install`
# Each is the same, byte for byte, from the same commit (scripts/check-reproducible.sh
# builds them twice and compares), so anyone can check a download against the commit.
# Usage: scripts/release.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

if [ -n "$(git status --porcelain 2>/dev/null)" ]; then
  echo "note: the working tree has uncommitted changes; the downloads include them," \
    "and no commit gives them again" >&2
fi
version="$(sed -n 's/^project(Lumivex VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
downloads=(
  "build/cross/lumivex-$version-win64.zip"
  "build/wasm/lumivex-web-$version.zip"
  "build/wasm/lumivex-fade-$version.tgz"
)
scripts/build-tree.sh cross lumivex-zip
scripts/build-tree.sh wasm lumivex-web-zip lumivex-fade-npm

rm -rf out/release
mkdir -p out/release
cp "${downloads[@]}" out/release/
(cd out/release && sha256sum -- * >SHA256SUMS)
echo
echo "The release of Lumivex $version, from commit $(git rev-parse --short HEAD 2>/dev/null || echo '?'), in out/release/:"
cat out/release/SHA256SUMS
