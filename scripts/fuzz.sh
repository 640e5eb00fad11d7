#!/usr/bin/env bash
# Runs one fuzz target for longer than ./test does: scripts/fuzz.sh TARGET [SECONDS]
# TARGET is one of fade_fuzz, text_fuzz, markup_fuzz, items_file_fuzz, cli_fuzz,
# writers_fuzz, graphemes_fuzz.
# Crashing inputs are written to the current folder as crash-*; add each finding to the
# target's seeds in tests/fuzz/corpus/ and a regression test beside the code it broke.
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:?usage: scripts/fuzz.sh TARGET [SECONDS]}"
seconds="${2:-600}"
CC=clang CXX=clang++ cmake -S . -B build/sanitize -G Ninja -DLUMIVEX_SANITIZE=ON \
  -DLUMIVEX_FUZZ=ON -DLUMIVEX_BENCHMARKS=OFF >/dev/null
cmake --build build/sanitize --target "$target"
mkdir -p "build/sanitize/tests/fuzz/corpus/$target"
exec "build/sanitize/tests/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 \
  -timeout=10 "build/sanitize/tests/fuzz/corpus/$target" "tests/fuzz/corpus/$target"
