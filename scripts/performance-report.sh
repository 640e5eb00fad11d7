#!/usr/bin/env bash
# Regenerates docs/performance.md in one run: builds the release trees it needs
# (build/perf-native, build/perf-cross), installs the terminal gradient tools to compare
# with when it can (a tool that cannot be had is reported "not installed"), measures
# everything side by side and writes the report.
# Usage: scripts/performance-report.sh [OUTPUT]   (default docs/performance.md)
set -uo pipefail
cd "$(dirname "$0")/.."
output="${1:-docs/performance.md}"
native=build/perf-native
cross=build/perf-cross
work=build/perf-tools
load_at_start="$(cut -d' ' -f1-3 /proc/loadavg)"
mkdir -p "$work" "$(dirname "$output")"

scripts/install-deps.sh || exit 1
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
if ! command -v python3 >/dev/null; then
  $SUDO apt-get install -y -q python3 >/dev/null || exit 1
fi

echo "== Building the release trees"
jobs="$(nproc)"
cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null &&
  cmake --build "$native" -j "$jobs" --target fade_bench growth_bench lumivex-cli || exit 1
cmake -S . -B "$cross" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null &&
  cmake --build "$cross" -j "$jobs" --target lumivex lumivex-bench lumivex-soak || exit 1

echo "== Terminal gradient tools to compare with (each may be missing)"
have_lolcat() { command -v lolcat >/dev/null || [ -x /usr/games/lolcat ]; }
if ! have_lolcat || ! command -v toilet >/dev/null; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get install -y -q --no-install-recommends lolcat toilet >/dev/null 2>&1 ||
    { $SUDO apt-get update -q >/dev/null 2>&1 &&
      $SUDO apt-get install -y -q --no-install-recommends lolcat toilet >/dev/null 2>&1; } ||
    echo "lolcat and toilet could not be installed"
fi
node_dir="$work/node"
mkdir -p "$node_dir"
if command -v npm >/dev/null && [ ! -d "$node_dir/node_modules/gradient-string" ]; then
  (cd "$node_dir" && timeout 300 npm install --no-audit --no-fund --prefix . gradient-string@3 \
    >/dev/null 2>&1) || echo "gradient-string could not be installed"
fi
cp bench/cli/gradient_string_fade.mjs "$node_dir/"

echo "== Fade benchmarks (and the fade of lumivex-cli's input lines)"
cli_input="$work/cli-input-1mib.txt"
python3 bench/report/performance_report.py --make-input "$cli_input" || exit 1
fade_json="$work/fade.json"
rm -f "$fade_json"
"$native/bench/fade_bench" --lines="$cli_input" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 \
  --benchmark_out="$fade_json" --benchmark_out_format=json >/dev/null 2>"$work/fade_bench.log" ||
  echo "fade_bench failed"

echo "== Growth from 1K to 1M characters"
growth_json="$work/growth.json"
rm -f "$growth_json"
"$native/bench/growth_bench" --benchmark_min_time=0.05 --benchmark_out="$growth_json" \
  --benchmark_out_format=json >/dev/null 2>"$work/growth_bench.log" || echo "growth_bench failed"

echo "== lumivex.exe under Wine"
wine_tsv="$work/wine.tsv"
rm -f "$wine_tsv"
scripts/wine-session.sh "$cross/wineprefix" /usr/lib/wine/wine64 \
  "$cross/bench/wine/lumivex-bench.exe" >"$wine_tsv" || echo "lumivex-bench did not finish"

echo "== The soak under Wine (10,000 sends, 1,000 member-list reads, 1,000 instant messages,"
echo "   1,000 sends with every tenth Enter handled for 6 s)"
soak_tsv="$work/soak.tsv"
rm -f "$soak_tsv"
scripts/wine-session.sh "$cross/wineprefix" /usr/lib/wine/wine64 \
  "$cross/bench/wine/lumivex-soak.exe" >"$soak_tsv" 2>"$work/soak.log" ||
  echo "lumivex-soak found a fault (see $work/soak.log)"

echo "== lumivex-cli against the terminal tools, and the report"
python3 bench/report/performance_report.py --fade-json "$fade_json" --growth-json "$growth_json" \
  --wine-tsv "$wine_tsv" --soak-tsv "$soak_tsv" --cli "$native/tools/lumivex-cli/lumivex-cli" \
  --cli-input "$cli_input" --exe "$cross/src/app/lumivex.exe" --node-dir "$node_dir" \
  --work-dir "$work" --output "$output" --load-at-start "$load_at_start"
