#!/usr/bin/env bash
# Runs a command as a client of a private headless Wayland compositor, weston, which has no
# seat and so never activates a window. Usage: wayland_session.sh COMMAND [ARGUMENT...]
set -euo pipefail

fail() {
  echo "$*" >&2
  exit 1
}

command -v weston >/dev/null || fail "weston is missing: run scripts/install-packages test"
work=$(mktemp -d)
compositor=
stop() {
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The window is plain pixels: no graphics integration, so the system's GL drivers, which leave
# memory allocated at exit where LeakSanitizer cannot name them, are never loaded.
export QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
socket=quandrel-test
weston --no-config --backend=headless-backend.so --socket="$socket" --idle-time=0 \
  --width=800 --height=600 >"$work/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  kill -0 "$compositor" 2>/dev/null || fail "weston did not start: $(cat "$work/weston.log")"
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] ||
  fail "weston made no socket within 10 s: $(cat "$work/weston.log")"

# Only the compositor: no X server to fall back to.
unset DISPLAY
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$@"
