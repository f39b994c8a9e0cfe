set -euo pipefail
# The system's requests to end the real program (SIGTERM, SIGINT, SIGHUP) close it the way
# its close command does, in every state: exit code 0, with no sanitizer finding (the
# sanitizer build checks for leaks at that exit). SIGQUIT still ends it at once.
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/fields/screen.sh"
huesnap_start_x

# run_with_signals [dir]: as start_program, but with the close signals at their default
# handling; a shell script starts its background jobs with SIGINT ignored.
run_with_signals() {
  local bin=$HUESNAP_BIN
  if [[ -n ${1:-} ]]; then bin="$1/huesnap"; fi
  E2E_LOG=${E2E_LOG:-$HUESNAP_X_DIR/program.log}
  env --default-signal=INT,HUP,TERM,QUIT "$bin" </dev/null >>"$E2E_LOG" 2>&1 &
  APP_PID=$!
  E2E_PIDS+=("$APP_PID")
}
start_active() {
  run_with_signals "$@"
  wait_for_main_window
  xdotool windowactivate --sync "$WIN"
}
# expect_closed_by <signal> <state>
expect_closed_by() {
  kill -s "$1" "$APP_PID"
  expect_clean_exit "SIG$1 $2"
  no_sanitizer_report "$E2E_LOG"
}
about_window() { xdotool search --onlyvisible --name '^About$' 2>/dev/null | head -n1; }
# windows_of_type <dialog|other>: the program's mapped windows of that kind, one a line.
windows_of_type() {
  local w kind
  for w in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
    kind=other
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG && kind=dialog
    [[ $kind == "$1" ]] && echo "$w"
  done
  return 0
}
dialog_shown() { [[ -n $(windows_of_type dialog) ]]; }

# 1. Each close signal, in the normal state.
for signal in TERM INT HUP; do
  start_active
  expect_closed_by "$signal" "in the normal state"
done

# 2. While picking: the close query brings the window back first.
start_active
xdotool key F5
wait_until 20 geometry_is "$WIN" "0 0 1920 1080" || fail "picking did not start"
expect_closed_by TERM "while picking"

# 3. With the modal About box open (About button at 15, 378 of the body panel).
start_active
xdotool mousemove $((BODY_X + 15 + 48)) $((BODY_Y + 378 + 12)) click 1
wait_until 20 about_window || fail "About box never mapped"
expect_closed_by TERM "with the About box open"

# 4. With the error box of a start without color16.txt up, before the main window maps:
#    the program ends without showing it.
dir=$(mktemp -d "$HUESNAP_X_DIR/nofile.XXXXXX")
cp "$HUESNAP_BIN" "$dir/huesnap"
run_with_signals "$dir"
wait_until 30 dialog_shown || fail "no error box"
[[ -z $(windows_of_type other) ]] || fail "the main window mapped with the box up"
expect_closed_by TERM "with the start-up error box up"

# 5. SIGQUIT is left to the system: the program ends by it (leaving no core file about).
ulimit -c 0
start_active
kill -s QUIT "$APP_PID"
wait_until 20 bash -c "! kill -0 $APP_PID" || fail "SIGQUIT did not end the program"
rc=0
wait "$APP_PID" || rc=$?
E2E_PIDS=()
((rc == 128 + 3)) || fail "SIGQUIT: exit code $rc"
echo "PASS"
