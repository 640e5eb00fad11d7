#!/usr/bin/env bash
# Draws docs/architecture.png: the project's libraries and programs and which links
# which, as the cross build (which has them all) declares them, without the tests,
# benchmarks and outside libraries. Needs a configured cross tree and Graphviz's dot.
# Usage: scripts/architecture-graph.sh [CROSS_BUILD_DIR] [OUTPUT.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build/cross}")"
output="$(realpath -m "${2:-$root/docs/architecture.png}")"
[ -f "$build/CMakeCache.txt" ] || { echo "no configured tree in $build (scripts/build-tree.sh cross)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && cmake --graphviz="$work/all.dot" "$build" >/dev/null)
python3 - "$work/all.dot" "$work/graph.dot" <<'PY'
import re, sys
# What the picture shows: the libraries of src/ and the three programs.
keep = re.compile(r'^(lumivex_(platform|util|util_win32|text|fade|fade_library|fade_win32|chatlink'
                  r'|client_core|client|app_core|app_forms|app_win32|app_windows|cli_core|cli_client)|lumivex|lumivex-cli|practice_client_core'
                  r'|practice-client)$')
text = open(sys.argv[1]).read()
nodes = dict(re.findall(r'"(node\d+)" \[ label = "([^"]+)"', text))
kept = {node for node, label in nodes.items() if keep.match(label)}
lines = ['digraph "Lumivex" {', '  rankdir=LR;', '  node [shape=box, fontsize=11, fontname="Helvetica"];']
for node in sorted(kept, key=lambda n: nodes[n]):
    shape = ', style=bold' if '_' not in nodes[node] else ''  # the programs
    lines.append(f'  "{node}" [label="{nodes[node]}"{shape}];')
for a, b in sorted(set(re.findall(r'"(node\d+)" -> "(node\d+)"', text))):
    if a in kept and b in kept:
        lines.append(f'  "{a}" -> "{b}";')
lines.append('}')
open(sys.argv[2], 'w').write('\n'.join(lines) + '\n')
PY
# Each library once, and an arrow only where no longer road already leads.
tred "$work/graph.dot" > "$work/lean.dot"
dot -Tpng -Gdpi=72 "$work/lean.dot" -o "$output"
echo "wrote $output"
