#!/usr/bin/env bash
# Runs one command with a Wine desktop ready: one Xvfb display, one Wine prefix under
# the build directory (made once, with the X11 "Managed" setting off so that hiding a
# window does not wait for a window manager) and one warm wineserver for the whole run.
#
# On its own Xvfb every program runs inside Wine's own virtual desktop, one 1280x1024
# window that Wine manages itself: there clicks made through the system's input arrive
# as on Windows (on the bare X screen a click now and then is not taken at all). On a
# display of the user's own (LUMIVEX_OWN_DISPLAY=0) the programs' windows are the
# display's windows, as usual.
# Usage: scripts/wine-session.sh PREFIX_DIR COMMAND [ARGS...]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
prefix="$(realpath -m "$1")"; shift
export WINEPREFIX="$prefix" WINEDEBUG=-all LC_ALL=C
WINE=/usr/lib/wine/wine64
SERVER=/usr/lib/wine/wineserver
SCREEN=1280x1024

# The prefix's desktop: "virtual" (Wine's own desktop window) or "display". Written into
# the registry only when it changes, since each change costs a start of Wine's reg tool.
use_desktop() {
  local marker="$WINEPREFIX/.lumivex-desktop"
  [ "$(cat "$marker" 2>/dev/null)" = "$1" ] && return 0
  if [ "$1" = virtual ]; then
    "$WINE" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f </dev/null >/dev/null 2>&1
    "$WINE" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$SCREEN" /f \
      </dev/null >/dev/null 2>&1
  else
    "$WINE" reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f </dev/null >/dev/null 2>&1
  fi
  echo "$1" > "$marker"
}

# A program that only holds the desktop open (scripts/wine/hold-desktop.c), built once per
# prefix. Wine closes a desktop a moment after its last program ends, and the next program
# starts it again as its own child, which keeps that program's output open for as long as
# the desktop then lives: CTest saw finished tests last minutes.
hold_desktop() {
  local source="$here/wine/hold-desktop.c" holder="$WINEPREFIX/lumivex-hold-desktop.exe"
  if [ ! -f "$holder" ] || [ "$source" -nt "$holder" ]; then
    x86_64-w64-mingw32-gcc-posix -O2 -s -o "$holder" "$source" || return 1
  fi
  # The session goes on once the holder holds the desktop: a holder still starting when a
  # short session ends would start a wineserver of its own for the prefix, bound to a
  # display that is gone, and the next session would find that server.
  local said=""
  coproc holding { "$WINE" "$holder" </dev/null 2>/dev/null; }
  read -r -t 60 said <&"${holding[0]}"
  [ "${said%$'\r'}" = holding ] || echo "wine-session: the desktop holder did not start" >&2
}

inner() {
  # The prefix is made once; its settings are made again when they change here.
  local settings=2
  if [ "$(cat "$WINEPREFIX/.lumivex-ready" 2>/dev/null)" != "$settings" ]; then
    mkdir -p "$WINEPREFIX"
    [ -f "$WINEPREFIX/system.reg" ] || "$WINE" wineboot -i </dev/null >/dev/null 2>&1
    "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
    # A program that crashes ends at once, with Wine's one line about the fault, instead
    # of waiting for its debugger.
    "$WINE" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
      /v Debugger /d '' /f </dev/null >/dev/null 2>&1
    "$SERVER" -w
    echo "$settings" > "$WINEPREFIX/.lumivex-ready"
  fi
  # Wine's helper processes would hold the output pipes of the command open, so the
  # server and wineboot run with their streams detached before the command starts.
  "$SERVER" -p </dev/null >/dev/null 2>&1
  use_desktop "$desktop"
  "$WINE" wineboot </dev/null >/dev/null 2>&1
  hold_desktop
  "$@"
  local status=$?
  "$SERVER" -k </dev/null >/dev/null 2>&1
  return $status
}

if [ "${1:-}" = "--inner" ]; then shift; desktop=virtual; inner "$@"; exit $?; fi
if [ -n "${DISPLAY:-}" ] && [ "${LUMIVEX_OWN_DISPLAY:-1}" = "0" ]; then
  desktop=display; inner "$@"; exit $?
fi
exec xvfb-run -a -s "-screen 0 ${SCREEN}x24" "$0" "$prefix" --inner "$@"
