#!/usr/bin/env bash
# Runs one command with a Wine desktop ready: one Xvfb display, one Wine prefix under
# the build directory (made once, with the X11 "Managed" setting off so that hiding a
# window does not wait for a window manager) and one warm wineserver for the whole run.
# Usage: scripts/wine-session.sh PREFIX_DIR COMMAND [ARGS...]
set -uo pipefail
prefix="$(realpath -m "$1")"; shift
export WINEPREFIX="$prefix" WINEDEBUG=-all LC_ALL=C
WINE=/usr/lib/wine/wine64
SERVER=/usr/lib/wine/wineserver

inner() {
  if [ ! -f "$WINEPREFIX/.lumivex-ready" ]; then
    mkdir -p "$WINEPREFIX"
    "$WINE" wineboot -i </dev/null >/dev/null 2>&1
    "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
    "$SERVER" -w
    touch "$WINEPREFIX/.lumivex-ready"
  fi
  # Wine's helper processes would hold the output pipes of the command open, so the
  # server and wineboot run with their streams detached before the command starts.
  "$SERVER" -p </dev/null >/dev/null 2>&1
  "$WINE" wineboot </dev/null >/dev/null 2>&1
  "$@"
  local status=$?
  "$SERVER" -k </dev/null >/dev/null 2>&1
  return $status
}

if [ "${1:-}" = "--inner" ]; then shift; inner "$@"; exit $?; fi
if [ -n "${DISPLAY:-}" ] && [ "${LUMIVEX_OWN_DISPLAY:-1}" = "0" ]; then
  inner "$@"; exit $?
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$prefix" --inner "$@"
