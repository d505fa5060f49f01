#!/usr/bin/env bash
# The built program on screens from 800 x 600 to 1920 x 1080, bare and under a window manager
# that frames it, started with 400 % remembered: the whole window, frame included, lies on the
# screen, at least the window's own 347 x 337 part large. Usage: screen_sizes_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/lib/x-session.bash
source "$here/../../scripts/lib/x-session.bash"

# frame WINDOW: the framed window's left, top, width and height; the frame's extents are 0 where
# no window manager announces them.
frame() {
  local left=0 right=0 top=0 bottom=0 extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null |
    sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p')
  [ -z "$extents" ] || read -r left right top bottom <<<"$extents"
  xwininfo -id "$1" | awk -v l="$left" -v r="$right" -v t="$top" -v b="$bottom" '
    $1 == "Absolute" && $2 == "upper-left" && $3 == "X:" { x = $4 }
    $1 == "Absolute" && $2 == "upper-left" && $3 == "Y:" { y = $4 }
    $1 == "Width:" { w = $2 } $1 == "Height:" { h = $2 }
    END { print x - l, y - t, w + l + r, h + t + b, w, h }'
}

# on_screen WINDOW WIDTH HEIGHT: whether the framed window lies within the screen.
on_screen() {
  local x y width height client_width client_height
  read -r x y width height client_width client_height < <(frame "$1")
  [ "$client_width" -ge 347 ] && [ "$client_height" -ge 337 ] && [ "$x" -ge 0 ] &&
    [ "$y" -ge 0 ] && [ $((x + width)) -le "$2" ] && [ $((y + height)) -le "$3" ]
}

for size in 800x600 1024x768 1366x768 1920x1080; do
  for manager in none openbox; do
    make_session_folder
    printf '0\r\n' >"$work/levels/levels.qdl"
    mkdir -p "$XDG_CONFIG_HOME/quandrel-level-builder"
    printf '[view]\nzoom=4\n' >"$XDG_CONFIG_HOME/quandrel-level-builder/settings.conf"
    start_x_server "$work" "$size"
    [ "$manager" = none ] || start_window_manager "$work"
    start_editor "$program" "$work/levels"
    window=$(find_editor_window)
    # A window manager frames the window after it is shown, and the window then fits itself.
    for _ in $(seq 50); do
      on_screen "$window" "${size%x*}" "${size#*x}" && break
      sleep 0.1
    done
    sleep 0.5
    on_screen "$window" "${size%x*}" "${size#*x}" ||
      x_session_fail "On $size ($manager) the window is off the screen: $(frame "$window")"
    echo "On $size ($manager) the framed window lies on the screen: $(frame "$window")"
    stop_x_session
    rm -rf "$work"
  done
done
