#!/usr/bin/env bash
# Takes the pictures of one preset in every chat's colour language:
#   docs/dialects-html.png      the lines as a web page shows them (headless Chromium):
#                               the preset written by the html format, and a fade between
#                               two complementary colours in each blend;
#   docs/dialects-terminal.png  an xterm on a virtual screen: every format's bytes (control
#                               bytes as ^X, long lines cut) and the terminal formats drawn,
#                               Discord's code block among them.
# Usage: scripts/dialect-pictures.sh [LUMIVEX_CLI]   (default: build/native's)
set -euo pipefail
cd "$(dirname "$0")/.."
cli="$(realpath "${1:-build/native/tools/lumivex-cli/lumivex-cli}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
preset=36
text="Lumivex speaks every chat"

# --- the web page ---------------------------------------------------------------------
html() { "$cli" fade --encoding windows-1252 "$@" | iconv -f cp1252 -t utf-8; }
{
  echo "<!DOCTYPE html><html><head><meta charset='utf-8'><style>"
  echo "body{margin:0;padding:16px;background:#fff;font:22px 'Liberation Sans',Arial,sans-serif}"
  echo "p{margin:6px 0;padding:6px 10px}p.dark{background:#111}"
  echo "small{display:block;color:#555;font:13px monospace;margin-top:12px}</style></head><body>"
  echo "<small>fade --preset $preset --format html (on light and on dark)</small>"
  line="$(html --preset "$preset" --format html "$text")"
  echo "<p>$line</p><p class='dark'>$line</p>"
  for blend in rgb oklab oklch; do
    echo "<small>fade --colors 0000FF,FFFF00 --blend $blend --format html</small>"
    echo "<p><b>$(html --colors 0000FF,FFFF00 --blend "$blend" --format html \
      "blue to yellow, blended in $blend: no grey middle?")</b></p>"
  done
  echo "</body></html>"
} > "$work/page.html"
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --force-color-profile=srgb \
  --window-size=900,420 --screenshot="$work/web.png" "file://$work/page.html" 2>/dev/null
convert "$work/web.png" -strip docs/dialects-html.png
echo docs/dialects-html.png

# --- the terminal ---------------------------------------------------------------------
cat > "$work/show.sh" <<SCRIPT
#!/bin/sh
printf '\033[1mlumivex-cli fade --preset $preset --format F "$text"\033[0m\n\n'
for format in chat html bbcode irc irc-hex minimessage minecraft minecraft-section; do
  printf '%-18s ' "\$format"
  "$cli" fade --preset $preset --format "\$format" "$text" | perl -CS -pe \
    's/([\x00-\x08\x0b-\x1f\x7f])/"^".chr(ord(\$1)+64)/ge; \$_ = substr(\$_, 0, 140) . "...\\n" if length(\$_) > 141'
done
for format in discord ansi ansi-256; do
  printf '%-18s ' "\$format"
  COLORTERM=truecolor "$cli" fade --preset $preset --format "\$format" "$text" | tr '\n' ' '
  printf '\033[0m\n'
done
printf '%-18s ' "chat --show=always"
COLORTERM=truecolor "$cli" fade --preset $preset --show=always "$text" | tail -n 1
touch "$work/done"
sleep 30
SCRIPT
chmod +x "$work/show.sh"
export DISPLAY=:87
Xvfb "$DISPLAY" -screen 0 1300x420x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
# Discord's dark grey as the background, so that its grey (code 30) shows.
LC_ALL=C.UTF-8 xterm -u8 -geometry 170x20+0+0 -fa 'DejaVu Sans Mono' -fs 10 -bg '#36393f' -fg grey90 \
  -xrm 'XTerm*directColor: true' -e "$work/show.sh" &
terminal=$!
for _ in $(seq 100); do [ -e "$work/done" ] && break; sleep 0.1; done
sleep 0.5  # the last line drawn
import -window root "$work/term.png"
convert "$work/term.png" -trim -strip docs/dialects-terminal.png
kill "$terminal" "$xvfb" 2>/dev/null || true
echo docs/dialects-terminal.png
