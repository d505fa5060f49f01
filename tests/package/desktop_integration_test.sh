#!/usr/bin/env bash
# The installed package as a desktop sees it: its manual page, the type of a .qdl file, the
# application for that type, and a .qdl file opened as a file manager opens it (gio open) in a
# bare X server, which starts the installed program on that file; Save then rewrites it.
# Usage: desktop_integration_test.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/lib/x-session.bash
source "$here/../../scripts/lib/x-session.bash"

make_session_folder
# The system's settings alone, whatever the user running this has chosen.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
program=/usr/bin/quandrel-level-builder
type=application/x-quandrel-levels

manual=$(man -w quandrel-level-builder 2>"$work/man.log") ||
  x_session_fail "man finds no manual page: $(cat "$work/man.log")"
[ "$manual" = /usr/share/man/man1/quandrel-level-builder.1.gz ] ||
  x_session_fail "man finds the manual page at $manual"
MANWIDTH=80 man quandrel-level-builder 2>&1 | grep -qF 'quandrel-level-builder [options] [PATH]' ||
  x_session_fail "The manual page does not show the command line"
echo "man quandrel-level-builder shows the manual page"

# A name with a space, which the desktop entry must hand over as one argument.
file="$work/levels/easy level.qdl"
printf '0\n' >"$file"
found=$(gio info --attributes=standard::content-type "$file" |
  sed -n 's/^ *standard::content-type: //p')
[ "$found" = "$type" ] || x_session_fail "gio gives a .qdl file the type '$found', not $type"
application=$(xdg-mime query default "$type")
[ "$application" = quandrel-level-builder.desktop ] ||
  x_session_fail "xdg-mime opens $type with '$application'"
echo "A .qdl file is of type $type, which quandrel-level-builder.desktop opens"

start_x_server "$work"
(cd / && gio open "$file") || x_session_fail "gio open failed on $file"
window=$(find_editor_window)
EDITOR_PID=$(xdotool getwindowpid "$window")
[ "$(readlink "/proc/$EDITOR_PID/exe")" = "$program" ] ||
  x_session_fail "The window belongs to $(readlink "/proc/$EDITOR_PID/exe"), not $program"
mapfile -d '' arguments <"/proc/$EDITOR_PID/cmdline"
[ "${#arguments[@]}" -eq 2 ] || x_session_fail "The program started with: ${arguments[*]}"
[ "${arguments[1]}" = "$file" ] || x_session_fail "The program started on '${arguments[1]}'"
wait_for_focus "$window"
xdotool key ctrl+s
for _ in $(seq 100); do
  [ "$(cat -A "$file")" = '0^M$' ] && break
  sleep 0.1
done
[ "$(cat -A "$file")" = '0^M$' ] || x_session_fail "Save left the file opened as: $(cat -A "$file")"
echo "gio open on a .qdl file started $program on it, and Save rewrote that file"
