#!/usr/bin/env bash
# Takes the screenshots in docs/: lumivex.exe's splash, its main window ready to send,
# and the practice client's chat room after the send. Runs lumivex-tour under Wine on a
# virtual display and photographs each sight the tour pauses at.
# Usage: tools/art/take_screenshots.sh [CROSS_BUILD_DIR] [OUTPUT_DIR]
#   defaults: build/cross and docs
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"

if [ "${1:-}" != "--inner" ]; then
  build="$(realpath -m "${1:-$root/build/cross}")"
  out="$(realpath -m "${2:-$root/docs}")"
  [ -f "$build/tests/app/lumivex-tour.exe" ] ||
    { echo "no lumivex-tour.exe in $build: build the target lumivex-tour first" >&2; exit 1; }
  mkdir -p "$out"
  exec "$root/scripts/wine-session.sh" "$build/wineprefix" "$0" --inner "$build" "$out"
fi
build="$2"; out="$3"; tour="$build/tests/app/lumivex-tour.exe"
handshake="$(mktemp -d)"
trap 'rm -rf "$handshake"' EXIT
/usr/lib/wine/wine64 "$tour" "Z:$handshake" &
tour_pid=$!
for sight in splash main-window room-after-send; do
  for _ in $(seq 600); do
    [ -f "$handshake/$sight.rect" ] && break
    kill -0 "$tour_pid" 2>/dev/null || { echo "the tour ended early" >&2; exit 1; }
    sleep 0.1
  done
  read -r left top width height < "$handshake/$sight.rect"
  [ "$left" -lt 0 ] && { width=$((width + left)); left=0; }
  [ "$top" -lt 0 ] && { height=$((height + top)); top=0; }
  sleep 0.3  # let the windows finish painting
  import -window root "$handshake/screen.png"
  /usr/bin/convert "$handshake/screen.png" -crop "${width}x${height}+${left}+${top}" +repage \
    "$out/$sight.png"
  echo "wrote $out/$sight.png"
  touch "$handshake/$sight.done"
done
wait "$tour_pid"
