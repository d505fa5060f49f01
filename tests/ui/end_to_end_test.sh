#!/usr/bin/env bash
# The built program in a bare X server: paint a stroke with the pointer, press Save, and find
# the stroke in levels.qdl on disk. Usage: end_to_end_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/lib/x-session.bash
source "$here/../../scripts/lib/x-session.bash"

make_session_folder

# level_text PAINTED...: one level's lines, Empty but for the Solid cells at the given indices
# (row * 31 + column), written as the editor writes them.
level_text() {
  awk -v painted="$*" 'BEGIN {
    split(painted, cells, " ")
    for (i in cells) solid[cells[i]] = 1
    for (cell = 0; cell < 40 * 31; cell++) printf "%d\r\n", (cell in solid) ? 1 : 0
  }'
}

# level_file PAINTED...: a file of that one level.
level_file() {
  printf '1\r\n'
  level_text "$@"
}

level_file >"$work/levels/levels.qdl"
cp "$work/levels/levels.qdl" "$work/before.qdl"

start_x_server "$work"
start_editor "$program" "$work/levels"
window=$(find_editor_window)
read -r left top < <(window_origin "$window")

# The editor reads its levels at the latest when it becomes active, as it asks to: once the
# focus has arrived, the pointer's input reaches an editor that has read them.
for _ in $(seq 100); do
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && break
  sleep 0.1
done
[ "$(xdotool getwindowfocus)" = "$window" ] || x_session_fail "The window never became active"

# Pointer positions in client pixels.
move_to() {
  xdotool mousemove "$((left + $1))" "$((top + $2))"
}

pixel_at() {
  import -silent -window root -crop "1x1+$((left + $1))+$((top + $2))" -depth 8 txt:- |
    grep -o '#[0-9A-F]\{6\}' | head -n 1
}

# wait_for_white X Y, wait_for_no_white X Y: waits until the client pixel shows white, or no
# longer does, so the last input has been handled before the next is sent (moves that queue up
# behind a busy program are merged).
wait_for_white() {
  local colour
  for _ in $(seq 100); do
    colour=$(pixel_at "$1" "$2")
    [ "$colour" = "#FFFFFF" ] && return 0
    sleep 0.1
  done
  x_session_fail "Pixel ($1, $2) never turned white: it shows $colour"
}

wait_for_no_white() {
  for _ in $(seq 100); do
    [ "$(pixel_at "$1" "$2")" != "#FFFFFF" ] && return 0
    sleep 0.1
  done
  x_session_fail "Pixel ($1, $2) stayed white"
}

# wait_for_file EXPECTED: waits until levels.qdl holds the bytes of EXPECTED, or fails showing
# how it differs.
wait_for_file() {
  for _ in $(seq 100); do
    cmp -s "$1" "$work/levels/levels.qdl" && return 0
    sleep 0.1
  done
  echo "levels.qdl is not as expected (diff expected saved):" >&2
  diff <(cat -A "$1") <(cat -A "$work/levels/levels.qdl") | head -n 20 >&2
  exit 1
}

# From (20, 20) to (50, 20): cells 1 to 4 of row 2, whose bars start at x 20, 30, 40 and 50.
move_to 20 20
xdotool mousedown 1
wait_for_white 22 20
for x in 30 40 50; do
  move_to "$x" 20
  wait_for_white "$((x + 2))" 20
done
xdotool mouseup 1

# Save: Command2 at 8, 312, 97 x 20.
move_to 56 322
sleep 0.2
xdotool click 1
for _ in $(seq 100); do
  cmp -s "$work/before.qdl" "$work/levels/levels.qdl" || break
  sleep 0.1
done
kill -0 "$EDITOR_PID" || x_session_fail "The editor ended after Save"

level_file $((2 * 31 + 1)) $((2 * 31 + 2)) $((2 * 31 + 3)) $((2 * 31 + 4)) >"$work/expected.qdl"
wait_for_file "$work/expected.qdl"
echo "The stroke reached levels.qdl: cells 1 to 4 of row 2 are Solid, every other cell Empty"

# A fast stroke, one jump from (20, 60) to (300, 60): every cell of row 10 from column 1 to 29.
move_to 20 60
xdotool mousedown 1
wait_for_white 22 60
move_to 300 60
wait_for_white 302 60
xdotool mouseup 1
wait_for_white 162 60
xdotool key ctrl+s
row_ten=()
for column in $(seq 1 29); do
  row_ten+=($((10 * 31 + column)))
done
level_file $((2 * 31 + 1)) $((2 * 31 + 2)) $((2 * 31 + 3)) $((2 * 31 + 4)) "${row_ten[@]}" \
  >"$work/fast.qdl"
wait_for_file "$work/fast.qdl"
echo "A stroke of one long jump painted every cell on its way"

# Undo it from the keyboard and save again: the file is as before the stroke, byte for byte.
xdotool key ctrl+z
wait_for_no_white 162 60
xdotool key ctrl+s
wait_for_file "$work/expected.qdl"
kill -0 "$EDITOR_PID" || x_session_fail "The editor ended"
echo "Ctrl+Z took the stroke back, and Ctrl+S saved the levels as they were before it"

# The level operations from the keyboard: duplicate the level, mark the copy, move it up, copy
# it to the desktop's clipboard, paste it as a new level after it, and save.
stroke_cells=($((2 * 31 + 1)) $((2 * 31 + 2)) $((2 * 31 + 3)) $((2 * 31 + 4)))
xdotool key ctrl+d
move_to 12 11
xdotool click 1
wait_for_white 12 10
xdotool key ctrl+shift+Prior ctrl+c ctrl+shift+v ctrl+s
{
  printf '3\r\n'
  level_text 0 "${stroke_cells[@]}"
  level_text 0 "${stroke_cells[@]}"
  level_text "${stroke_cells[@]}"
} >"$work/operations.qdl"
wait_for_file "$work/operations.qdl"
level_text 0 "${stroke_cells[@]}" >"$work/copied.txt"
xclip -selection clipboard -o >"$work/clipboard.txt"
cmp -s "$work/copied.txt" "$work/clipboard.txt" ||
  x_session_fail "The clipboard does not hold the copied level as a level's lines"
kill -0 "$EDITOR_PID" || x_session_fail "The editor ended"
echo "Ctrl+D, Ctrl+Shift+PgUp, Ctrl+C and Ctrl+Shift+V duplicated, moved, copied and pasted levels"

# The tools on a new level: a line, a rectangle, a fill inside it and a mirrored stroke, then
# both flips and two shifts, the second undone, and a save.
cell_x() { echo $((12 + 10 * $1)); }
cell_y() { echo $((10 + 5 * $1)); }
# drag_cells R0 C0 R1 C1: press on one cell, move to the other, wait for its preview, release.
drag_cells() {
  move_to "$(cell_x "$2")" "$(cell_y "$1")"
  xdotool mousedown 1
  move_to "$(cell_x "$4")" "$(cell_y "$3")"
  wait_for_white "$(cell_x "$4")" "$(cell_y "$3")"
  xdotool mouseup 1
}
click_cell() {
  move_to "$(cell_x "$2")" "$(cell_y "$1")"
  xdotool click 1
}
xdotool key ctrl+n l
drag_cells 1 1 1 5
xdotool key r
drag_cells 3 1 6 4
xdotool key f
click_cell 4 2
wait_for_white "$(cell_x 2)" "$(cell_y 4)"
xdotool key b m
drag_cells 10 1 10 3
wait_for_white "$(cell_x 27)" "$(cell_y 10)"
xdotool key m x
wait_for_white "$(cell_x 29)" "$(cell_y 1)"
xdotool key y
wait_for_white "$(cell_x 29)" "$(cell_y 38)"
xdotool key alt+Left
wait_for_white "$(cell_x 24)" "$(cell_y 38)"
xdotool key alt+Down
wait_for_white "$(cell_x 24)" "$(cell_y 39)"
xdotool key ctrl+z
wait_for_no_white "$(cell_x 24)" "$(cell_y 39)"
xdotool key ctrl+s
# Flipped both ways and shifted one column left, wrapping round: the line on row 38, the filled
# block on rows 33 to 36, the mirrored stroke on row 29 at both ends.
tool_cells=()
for column in $(seq 24 28); do
  tool_cells+=($((38 * 31 + column)))
done
for row in $(seq 33 36); do
  for column in $(seq 25 28); do
    tool_cells+=($((row * 31 + column)))
  done
done
for column in 0 1 2 26 27 28; do
  tool_cells+=($((29 * 31 + column)))
done
{
  printf '4\r\n'
  level_text 0 "${stroke_cells[@]}"
  level_text 0 "${stroke_cells[@]}"
  level_text "${stroke_cells[@]}"
  level_text "${tool_cells[@]}"
} >"$work/tools.qdl"
wait_for_file "$work/tools.qdl"
kill -0 "$EDITOR_PID" || x_session_fail "The editor ended"
echo "A line, a rectangle, a fill, a mirrored stroke, two flips, a shift and an undone one reached levels.qdl"

# A selection: the filled block of the level shown selected with S and copied, then pasted on
# the level before, where it floats where it came from; dragged and moved a cell right with
# Alt+Right, placed with Enter, and saved.
xdotool key s
drag_cells 33 25 36 28
xdotool key ctrl+c
printf '1 1 1 1\r\n%.0s' 1 2 3 4 >"$work/block.txt"
for _ in $(seq 100); do
  xclip -selection clipboard -o 2>/dev/null | cmp -s "$work/block.txt" - && break
  sleep 0.1
done
xclip -selection clipboard -o | cmp -s "$work/block.txt" - ||
  x_session_fail "The clipboard does not hold the selected block as rows of values"
xclip -selection clipboard -t TARGETS -o | grep -qx 'application/x-quandrel-block-origin' ||
  x_session_fail "The clipboard does not say where the block came from"
xdotool key ctrl+Prior ctrl+v
wait_for_white "$(cell_x 25)" "$(cell_y 33)"
drag_cells 34 26 14 6
wait_for_no_white "$(cell_x 28)" "$(cell_y 36)"
xdotool key alt+Right
wait_for_no_white "$(cell_x 5)" "$(cell_y 13)"
xdotool key Return ctrl+s
block_cells=()
for row in $(seq 13 16); do
  for column in $(seq 6 9); do
    block_cells+=($((row * 31 + column)))
  done
done
{
  printf '4\r\n'
  level_text 0 "${stroke_cells[@]}"
  level_text 0 "${stroke_cells[@]}"
  level_text "${stroke_cells[@]}" "${block_cells[@]}"
  level_text "${tool_cells[@]}"
} >"$work/selection.qdl"
wait_for_file "$work/selection.qdl"
kill -0 "$EDITOR_PID" || x_session_fail "The editor ended"
echo "A block selected, copied, pasted on another level, dragged, moved, placed and saved reached levels.qdl"
