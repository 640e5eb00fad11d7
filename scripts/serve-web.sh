#!/usr/bin/env bash
# Builds the page (the wasm tree's lumivex-web-zip target) and serves it on localhost,
# printing its address. Usage: scripts/serve-web.sh [PORT]   (default 8080; Ctrl-C stops)
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8080}"
scripts/build-tree.sh wasm lumivex-web-zip >/dev/null
echo "The page: http://localhost:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/wasm/page
