# Shared helpers of the end-to-end tests. Sourced with: HUESNAP_BIN (the program),
# HUESNAP_ROOT (the source tree) set by ctest.
set -euo pipefail
source "$HUESNAP_ROOT/scripts/xsession.sh"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
export QT_QPA_PLATFORM=xcb

E2E_PIDS=()
e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  huesnap_stop_x
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  # What the program said, and whether it still runs, for whoever reads the CI log.
  if [[ -n ${APP_PID:-} ]]; then
    if kill -0 "$APP_PID" 2>/dev/null; then
      echo "(the program, pid $APP_PID, still runs)" >&2
    else
      echo "(the program, pid $APP_PID, has ended)" >&2
    fi
  fi
  if [[ -n ${E2E_LOG:-} && -s ${E2E_LOG:-} ]]; then
    echo "--- last lines of $E2E_LOG:" >&2
    tail -n 20 "$E2E_LOG" >&2
  fi
  exit 1
}

# wait_until <seconds> <command...>: polls the command every 20 ms until it succeeds.
wait_until() {
  local limit=$1
  shift
  local deadline=$((SECONDS + limit))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.02
  done
}

# start_program [dir]: runs the program (copied into dir when given) in the background.
start_program() {
  local bin=$HUESNAP_BIN
  if [[ -n ${1:-} ]]; then bin="$1/huesnap"; fi
  E2E_LOG=${E2E_LOG:-$HUESNAP_X_DIR/program.log}
  "$bin" </dev/null >>"$E2E_LOG" 2>&1 &
  APP_PID=$!
  E2E_PIDS+=("$APP_PID")
}

# The main window's X id once it is mapped.
main_window() { xdotool search --onlyvisible --name '^Huesnap 1\.1$' 2>/dev/null | head -n1; }

# start_active_program [dir]: starts the program, waits for its window and activates it,
# so that its keyboard shortcuts reach it.
start_active_program() {
  start_program "$@"
  wait_for_main_window
  xdotool windowactivate --sync "$WIN"
}

wait_for_main_window() {
  wait_until "${1:-30}" main_window || fail "main window never mapped"
  WIN=$(main_window)
}

# window_geometry <id>: prints "x y width height" of the window on the root.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

# pixel_at <x> <y>: the root window's pixel as "r,g,b".
pixel_at() {
  /usr/bin/import -window root -crop "1x1+$1+$2" -depth 8 txt:- |
    sed -n 's/^0,0: (\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# pixel_is <x> <y> <r,g,b>
pixel_is() { [[ $(pixel_at "$1" "$2") == "$3" ]]; }

# expect_exit <code> <what>: the program ends within 30 s, with that exit code.
expect_exit() {
  wait_until 30 bash -c "! kill -0 $APP_PID" || fail "program did not end after $2"
  local rc=0
  wait "$APP_PID" || rc=$?
  E2E_PIDS=()
  [[ $rc -eq $1 ]] || fail "$2: exit code $rc, expected $1"
}

# expect_clean_exit <what>: the program ends, with exit code 0.
expect_clean_exit() { expect_exit 0 "${1:-closing}"; }

# geometry_is <id> "<x> <y> <width> <height>"
geometry_is() { [[ $(window_geometry "$1") == "$2" ]]; }
# window_is "<x> <y> <width> <height>": of the main window, $WIN.
window_is() { geometry_is "$WIN" "$1"; }
# map_state_is <IsViewable|IsUnMapped|...>: of the main window.
map_state_is() { [[ $(xwininfo -id "$WIN" | awk '/Map State:/{print $3}') == "$1" ]]; }

# The clipboard and the primary selection as a program reading them sees them.
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
primary() { xclip -o -selection primary 2>/dev/null; }
clipboard_is() { [[ $(clipboard) == "$1" ]]; }
primary_is() { [[ $(primary) == "$1" ]]; }
