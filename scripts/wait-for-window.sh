#!/usr/bin/env bash
# Waits until a top-level window with this exact title is shown on the X display in
# $DISPLAY; exits 1 if none is within the given seconds.
# Usage: scripts/wait-for-window.sh TITLE [SECONDS]   (default 30)
set -uo pipefail
title="$1"
deadline=$((SECONDS + ${2:-30}))
while [ "$SECONDS" -lt "$deadline" ]; do
  if xwininfo -name "$title" 2>/dev/null | grep -q 'Map State: IsViewable'; then
    exit 0
  fi
  sleep 0.1
done
exit 1
