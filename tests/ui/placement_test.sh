#!/usr/bin/env bash
# The built program under a window manager that frames its window with a title bar: the whole
# frame, not only the client area, ends up centred on the screen. Usage: placement_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/lib/x-session.bash
source "$here/../../scripts/lib/x-session.bash"

make_session_folder
printf '0\r\n' >"$work/levels/levels.qdl"

start_x_server "$work"
start_window_manager "$work"
start_editor "$program" "$work/levels"
window=$(find_editor_window)

read -r screen_width screen_height < <(xwininfo -root |
  awk '$1 == "Width:" { w = $2 } $1 == "Height:" { h = $2 } END { print w, h }')

# frame: prints the frame's left, top, width and height, from the client area's place and size
# and the frame's extents as the window manager announces them.
frame() {
  local left right top bottom
  read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS |
    sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p')
  [ -n "$bottom" ] || return 1
  xwininfo -id "$window" | awk -v l="$left" -v r="$right" -v t="$top" -v b="$bottom" '
    $1 == "Absolute" && $2 == "upper-left" && $3 == "X:" { x = $4 }
    $1 == "Absolute" && $2 == "upper-left" && $3 == "Y:" { y = $4 }
    $1 == "Width:" { w = $2 } $1 == "Height:" { h = $2 }
    END { print x - l, y - t, w + l + r, h + t + b }'
}

# Centred: the gaps on either side differ by at most the one pixel an odd difference leaves.
centred() {
  local x y width height
  read -r x y width height < <(frame) || return 1
  [ "$height" -gt 337 ] || return 1
  local horizontal=$((2 * x + width - screen_width)) vertical=$((2 * y + height - screen_height))
  [ "${horizontal#-}" -le 1 ] && [ "${vertical#-}" -le 1 ]
}

for _ in $(seq 100); do
  centred && break
  sleep 0.1
done
centred || x_session_fail "The frame is not centred on the ${screen_width}x$screen_height screen: \
left, top, width, height $(frame || echo unknown)"
# It stays there: the window is placed once, not moved again.
sleep 0.5
centred || x_session_fail "The frame moved away from the centre: $(frame)"
echo "The framed window is centred: left, top, width, height $(frame)"
# The whole framed window, title bar included, fits the 1366 x 768 screen.
read -r _ _ width height < <(frame)
if [ "$width" -gt 1366 ] || [ "$height" -gt 768 ]; then
  x_session_fail "The framed window is ${width}x$height, larger than a 1366x768 screen"
fi
echo "The framed window fits a 1366x768 screen"
