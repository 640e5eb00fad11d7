#!/usr/bin/env bash
# Installs what the builds and tests need on a Debian machine, as root or through sudo.
# Packages already present are left alone; apt-get update runs at most once.
set -euo pipefail

packages=(
  # The builds: native, mingw-w64 and clang with its sanitizer and fuzzer runtimes.
  cmake ninja-build g++ clang libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  mingw-w64 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
  # Wine on a virtual screen, and the screenshots.
  wine64 xvfb xauth x11-utils imagemagick x11-apps
  # The fonts the windows ask for, or their look-alikes: Liberation Sans Narrow for
  # "Arial Narrow" and Wine's own Tahoma and "MS Sans Serif". Without them Wine falls
  # back to wider fonts and captions are cut off.
  fonts-liberation fonts-wine
  # The picture check, the packing of the zip and the performance report's scripts.
  python3 unzip
  # The command line's parser and its JSON output (header-only).
  libcli11-dev nlohmann-json3-dev
  # The picture of the libraries in docs/architecture.md (scripts/architecture-graph.sh).
  graphviz
  # Unicode's data and test files (15.0) that the grapheme tests read and that
  # scripts/generate-grapheme-tables.py makes the committed table from.
  unicode-data
  # ICU, which the grapheme segmentation is compared with natively (that test only).
  libicu-dev
  # The end-to-end check of the html writer: its output rendered in headless Chromium;
  # and the terminal that scripts/dialect-pictures.sh photographs.
  chromium xterm
  # The WebAssembly tree (its own clang, binaryen and C++ library), and Node.js for its
  # package's tests and for the third-party readers of tests/cli/readers (from npm, by
  # their lock file).
  emscripten nodejs
)
# npm packs the package; a Node.js from elsewhere brings its own, which Debian's would
# conflict with.
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
