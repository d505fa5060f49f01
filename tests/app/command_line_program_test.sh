#!/usr/bin/env bash
# The built program's command line: the help, the version, a mistake and the work on level files
# without a window with no display at all, then, in a bare X server, the editor on a level file
# and on a folder named by PATH, which it reads and saves while the working folder's levels.qdl
# stays as it was.
# Usage: command_line_program_test.sh PROGRAM VERSION
set -euo pipefail
program=$(realpath "$1")
version=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/lib/x-session.bash
source "$here/../../scripts/lib/x-session.bash"

make_session_folder

# run ARGUMENT...: the program where no window can open, its status in $status and its output
# in $work/out and $work/err.
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    timeout 20 "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
}

usage="Usage: quandrel-level-builder [options] [PATH]"
run --help
[ "$status" -eq 0 ] || x_session_fail "--help ended with status $status: $(cat "$work/err")"
[ "$(head -n 1 "$work/out")" = "$usage" ] || x_session_fail "--help printed: $(cat "$work/out")"
[ ! -s "$work/err" ] || x_session_fail "--help wrote to standard error: $(cat "$work/err")"
run --version
[ "$status" -eq 0 ] || x_session_fail "--version ended with status $status: $(cat "$work/err")"
[ "$(cat "$work/out")" = "quandrel-level-builder $version" ] ||
  x_session_fail "--version printed: $(cat "$work/out")"
[ ! -s "$work/err" ] || x_session_fail "--version wrote to standard error: $(cat "$work/err")"
echo "--help and --version print on standard output and end with 0, with no display"

for mistake in --bogus "one.qdl two.qdl"; do
  # shellcheck disable=SC2086 # the second is two arguments
  run $mistake
  [ "$status" -eq 2 ] || x_session_fail "'$mistake' ended with status $status, not 2"
  [ ! -s "$work/out" ] || x_session_fail "'$mistake' printed on standard output: $(cat "$work/out")"
  grep -qxF "$usage" "$work/err" || x_session_fail "'$mistake' gave no usage: $(cat "$work/err")"
done
echo "An unknown option and a second PATH print the usage on standard error and end with 2"

# The work on level files without a window, traced: it touches no file of the toolkit's
# plug-ins (a window system's above all) and opens no socket, as to a display server.
awk 'BEGIN { printf "1\r\n"; for (cell = 0; cell < 40 * 31; cell++) printf "%d\r\n", cell % 5 }' \
  >"$work/one.qdl"
for command in --check --grid --render; do
  operands=("$work/one.qdl")
  [ "$command" != --render ] || operands+=("$work/one.png")
  run_traced=(strace -f -qq -e 'trace=%file,%network' -o "$work/trace" "$program")
  status=0
  # LeakSanitizer cannot run under ptrace; the same commands run untraced in
  # headless_program_test, where leaks are looked for.
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" timeout 20 "${run_traced[@]}" \
    "$command" "${operands[@]}" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 0 ] || x_session_fail "$command ended with status $status: $(cat "$work/err")"
  ! grep -E '/plugins/|socket\(|connect\(' "$work/trace" ||
    x_session_fail "$command reached for a plug-in or a socket (above)"
done
[ -s "$work/one.png" ] || x_session_fail "--render wrote no picture"
echo "--check, --grid and --render use no plug-in and no socket, with no display"

# The working folder holds a level file of one level that no run may touch; each PATH leads to
# a file of none, which Save rewrites with CR LF line ends.
awk 'BEGIN { print 1; for (cell = 0; cell < 40 * 31; cell++) print 0 }' >"$work/levels/levels.qdl"
cp "$work/levels/levels.qdl" "$work/untouched.qdl"
mkdir "$work/elsewhere"
start_x_server "$work"

# save_through PATH FILE: starts the editor on PATH and saves; FILE must then hold no level.
save_through() {
  printf '0\n' >"$2"
  start_editor "$program" "$work/levels" "$1"
  local window
  window=$(find_editor_window)
  wait_for_focus "$window"
  xdotool key ctrl+s
  for _ in $(seq 100); do
    [ "$(cat -A "$2")" = '0^M$' ] && break
    sleep 0.1
  done
  [ "$(cat -A "$2")" = '0^M$' ] || x_session_fail "Save on '$1' left $2 as: $(cat -A "$2")"
  kill "$EDITOR_PID"
  wait "$EDITOR_PID" || true
  cmp -s "$work/untouched.qdl" "$work/levels/levels.qdl" ||
    x_session_fail "The editor on '$1' changed levels.qdl in the working folder"
  [ "$(ls -A "$work/levels")" = levels.qdl ] ||
    x_session_fail "The editor on '$1' left files in the working folder: $(ls -A "$work/levels")"
}

save_through ../elsewhere/easy.qdl "$work/elsewhere/easy.qdl"
echo "The editor read and saved the level file named, and left the working folder alone"
save_through ../elsewhere "$work/elsewhere/levels.qdl"
echo "The editor read and saved levels.qdl in the folder named"
