#!/usr/bin/env bash
# Runs one command with COUNT Wine desktops ready, so that end-to-end tests run side by
# side without seeing each other's windows. Each desktop is a Wine session of its own
# (scripts/wine-session.sh): its own Xvfb display, its own prefix and its own wineserver.
# The first is PREFIX_DIR and runs the command; the others are PREFIX_DIR-2, -3 ... and
# wait in the background until the command is done.
#
# The command gets LUMIVEX_DESKTOP_<N>_DISPLAY, _XAUTHORITY (the display's key) and
# _PREFIX for each desktop N (from 1), and LUMIVEX_DESKTOPS_FILE, a CTest resources file
# that offers the desktops as the resource "desktops", one slot each. A ctest run there
# finds it by itself (cmake/wine-desktops.cmake):
#   scripts/wine-desktops.sh 3 build/cross/wineprefix ctest --test-dir build/cross -j 3
# cmake/wine-run runs a test on the desktop CTest handed it.
# Usage: scripts/wine-desktops.sh COUNT PREFIX_DIR COMMAND [ARGS...]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
count="${1:?usage: scripts/wine-desktops.sh COUNT PREFIX_DIR COMMAND [ARGS...]}"
prefix="$(realpath -m "$2")"
shift 2

if [ "${1:-}" = "--first" ]; then
  # Inside the first desktop's session: every desktop is known, the command runs here.
  shift
  state="$1"; shift
  export LUMIVEX_DESKTOP_1_DISPLAY="$DISPLAY" LUMIVEX_DESKTOP_1_PREFIX="$WINEPREFIX"
  export LUMIVEX_DESKTOP_1_XAUTHORITY="${XAUTHORITY:-}"
  for n in $(seq 2 "$count"); do
    export "LUMIVEX_DESKTOP_${n}_DISPLAY=$(cat "$state/$n.display")"
    export "LUMIVEX_DESKTOP_${n}_XAUTHORITY=$(cat "$state/$n.xauthority")"
    export "LUMIVEX_DESKTOP_${n}_PREFIX=$prefix-$n"
  done
  slots=""
  for n in $(seq 1 "$count"); do slots="$slots${slots:+,}{\"id\":\"$n\",\"slots\":1}"; done
  export LUMIVEX_DESKTOPS_FILE="$state/desktops.json"
  printf '{"version":{"major":1,"minor":0},"local":[{"desktops":[%s]}]}\n' "$slots" \
    > "$LUMIVEX_DESKTOPS_FILE"
  exec "$@"
fi

state="$(mktemp -d)"
sessions=()
stop_desktops() {
  # Each holder ends its session: the session stops its wineserver and its Xvfb.
  for n in $(seq 2 "$count"); do
    [ -s "$state/$n.holder" ] && kill "$(cat "$state/$n.holder")" 2>/dev/null
  done
  wait "${sessions[@]}" 2>/dev/null
  rm -rf "$state"
}
trap stop_desktops EXIT
trap "exit 1" INT TERM

# The other desktops, one after another (two Xvfb starting at once could pick one
# display number). Each holds its session open until it is told to end.
hold='echo $$ > "$1.holder"; echo "${XAUTHORITY:-}" > "$1.xauthority"
echo "$DISPLAY" > "$1.display.tmp" && mv "$1.display.tmp" "$1.display"
trap '"'"'kill $pause 2>/dev/null; exit 0'"'"' TERM
while :; do sleep 3600 & pause=$!; wait $pause; done'
# xvfb-run picks a free display number by looking, so an Xvfb that another program starts
# at the same moment can take the same number: that desktop's Xvfb then fails at once. It
# is started again (three tries at most), and each try is said.
start_desktop() {
  local n="$1"
  for try in 1 2 3; do
    "$here/wine-session.sh" "$prefix-$n" bash -c "$hold" hold "$state/$n" &
    local session=$!
    until [ -s "$state/$n.display" ]; do
      if ! kill -0 "$session" 2>/dev/null; then
        echo "wine-desktops: desktop $n did not start (try $try)" >&2
        continue 2
      fi
      sleep 0.1
    done
    sessions+=("$session")
    return 0
  done
  return 1
}
# Making a prefix keeps Wine busy for some twenty seconds of processor time, and every
# desktop's prefix starts the same: the first is made by a session of its own, and each
# other desktop that has none gets a copy of it.
if [ ! -f "$prefix/.lumivex-ready" ]; then
  "$here/wine-session.sh" "$prefix" true || exit 1
fi
for n in $(seq 2 "$count"); do
  [ -d "$prefix-$n" ] || cp -a "$prefix" "$prefix-$n" || exit 1
done

for n in $(seq 2 "$count"); do
  start_desktop "$n" || exit 1
done

"$here/wine-session.sh" "$prefix" "$0" "$count" "$prefix" --first "$state" "$@"
