# Shell functions that run the editor in a private X server (Xvfb), bare or with a window
# manager, for the end-to-end and placement tests and the screenshot. Source this file; call stop_x_session from an EXIT trap.

X_SERVER_PID=
WINDOW_MANAGER_PID=
EDITOR_PID=

# make_session_folder: makes the folder $work, holding a private runtime folder, a state folder
# for the editor's recovery copies, a configuration folder for its settings and levels/, which stop_x_session and a removal clear away when
# the script exits.
make_session_folder() {
  work=$(mktemp -d)
  trap 'stop_x_session; rm -rf "$work"' EXIT
  export XDG_RUNTIME_DIR=$work/runtime XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config
  mkdir -m 700 "$XDG_RUNTIME_DIR" "$work/levels"
}

x_session_fail() {
  echo "$*" >&2
  exit 1
}

# start_x_server FOLDER [SIZE]: starts Xvfb with a screen of SIZE (default 1366x768) on a display
# no other server uses and exports DISPLAY.
start_x_server() {
  local folder=$1 size=${2:-1366x768}
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
  X_SERVER_PID=$!
  local tries
  for tries in $(seq 100); do
    [ -s "$folder/display" ] && break
    kill -0 "$X_SERVER_PID" 2>/dev/null || x_session_fail "Xvfb did not start: $(cat "$folder/xvfb.log")"
    sleep 0.1
  done
  [ -s "$folder/display" ] || x_session_fail "Xvfb gave no display number after $tries tries"
  DISPLAY=:$(head -n 1 "$folder/display")
  export DISPLAY
}

# start_window_manager FOLDER: starts openbox on the X server and waits until it manages windows.
start_window_manager() {
  local folder=$1
  openbox --sm-disable >"$folder/openbox.log" 2>&1 &
  WINDOW_MANAGER_PID=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$WINDOW_MANAGER_PID" 2>/dev/null ||
      x_session_fail "openbox did not start: $(cat "$folder/openbox.log")"
    sleep 0.1
  done
  x_session_fail "openbox did not take over the screen within 10 s"
}

# start_editor PROGRAM FOLDER [ARGUMENT...]: starts the editor in FOLDER, its working folder, on
# the X server, with the arguments given.
start_editor() {
  (cd "$2" && QT_QPA_PLATFORM=xcb exec "$1" "${@:3}") &
  EDITOR_PID=$!
}

# find_editor_window: prints the id of the editor's window once it is shown.
find_editor_window() {
  timeout 20 xdotool search --sync --onlyvisible --name 'Quandrel Level Builder$' | head -n 1 ||
    x_session_fail "The editor's window did not appear"
}

# wait_for_focus ID: waits until the window has the keyboard, as the editor asks when it starts.
wait_for_focus() {
  for _ in $(seq 100); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  x_session_fail "The window never became active"
}

# window_origin ID: prints the screen position of the window's client area as "X Y".
window_origin() {
  xdotool getwindowgeometry --shell "$1" |
    awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { print x, y }'
}

stop_x_session() {
  local pid
  for pid in "$EDITOR_PID" "$WINDOW_MANAGER_PID" "$X_SERVER_PID"; do
    # One that has ended already is no reason to leave the others running.
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null
  return 0
}
