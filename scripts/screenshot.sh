#!/usr/bin/env bash
# Saves a PNG of the X screen, or of one window, of the display in $DISPLAY (the Xvfb of
# a Wine session). Usage:
#   scripts/screenshot.sh OUTPUT.png                 the whole screen
#   scripts/screenshot.sh OUTPUT.png "Window Title"  one top-level window, by its title
#   scripts/screenshot.sh OUTPUT.png 0x400007        one window, by its X window id
# Run it inside a session, e.g.
#   scripts/wine-session.sh build/cross/wineprefix sh -c '... & sleep 2; scripts/screenshot.sh shot.png "America Online"'
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  sed -n '2,9p' "$0" >&2
  exit 2
fi
output="$1"
target="${2:-root}"
if [ -z "${DISPLAY:-}" ]; then
  echo "screenshot.sh: DISPLAY is not set (run it inside scripts/wine-session.sh)" >&2
  exit 2
fi
if [ "$target" != "root" ] && [[ ! "$target" =~ ^0x[0-9a-fA-F]+$ ]]; then
  # A title: its X window id (the first window of that exact name).
  id="$(xwininfo -root -tree | awk -v name="\"$target\":" 'index($0, name) { print $1; exit }')"
  if [ -z "$id" ]; then
    echo "screenshot.sh: no window titled \"$target\"" >&2
    exit 1
  fi
  target="$id"
fi
# ImageMagick's own import and convert: another convert may come first on the PATH.
/usr/bin/import -window "$target" "$output.tmp.png"
/usr/bin/convert "$output.tmp.png" -strip "$output"
rm -f "$output.tmp.png"
echo "$output"
