set -euo pipefail
# --pick on two monitors: the run picks from every monitor as F5 does, a click on the
# monitor the window is not on prints that monitor's pixel.
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/picking/picking_lib.sh"
source "$HUESNAP_E2E/monitors/monitors_lib.sh"
A="1920x1080+0+0"
B="1280x1024+1920+0"
start_monitors 3200x1080 "$A" "$B"
start_desktop_pattern "$A" "$B"
E2E_LOG=$HUESNAP_X_DIR/program.log
picked=$HUESNAP_X_DIR/picked

for xy in "2500 600" "3199 1023" "1920 0" "300 200"; do
  read -r x y <<<"$xy"
  "$HUESNAP_BIN" --pick --format rgb </dev/null >"$picked" 2>>"$E2E_LOG" &
  APP_PID=$!
  E2E_PIDS=("$APP_PID")
  wait_until 30 surface_at "$B" || fail "no picking surface over B"
  wait_for_main_window
  expect_window "0 0 1920 1080" "--pick on A"
  xdotool mousemove "$x" "$y" click 1
  expect_exit 0 "a click at $x,$y"
  [[ $(cat "$picked") == "$(pattern_rgb "$x" "$y")" ]] ||
    fail "a click at $x,$y printed '$(cat "$picked")', expected '$(pattern_rgb "$x" "$y")'"
done
echo "PASS"
