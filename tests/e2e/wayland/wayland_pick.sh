set -euo pipefail
# Picking from a script in a Wayland session: --pick takes the frozen screen from the portal
# as F5 does, a click prints the native window's exact colour, and with --copy X and Wayland
# programs paste it after the program has ended. Esc prints nothing.
source "$HUESNAP_ROOT/scripts/waylandsession.sh"
huesnap_private_tmp "$0" "$@"
source "$HUESNAP_E2E/wayland/wayland_lib.sh"
start_wayland_with_pattern 1 1279 1023
picked=$HUESNAP_WL_DIR/picked

# start_pick <args...>: the program with --pick, until its window covers the output.
start_pick() {
  "$HUESNAP_BIN" --pick "$@" </dev/null >"$picked" 2>>"$E2E_LOG" &
  APP_PID=$!
  E2E_PIDS=("$APP_PID")
  wait_for_main_window
  screen_sized() { [[ $(window_geometry "$WIN" | cut -d' ' -f3,4) == "1280 1024" ]]; }
  wait_until 30 screen_sized || fail "--pick $*: the window is at $(window_geometry "$WIN")"
}

start_pick --copy
# The portal's picture may come a little after the window has grown: a move and F6 (which
# copies the current field, R) tell when picks read it.
picks 1000 700 "$(pattern_rgb 1000 700 | cut -d, -f1)" || fail "no pick at 1000,700: '$(clipboard)'"
xdotool mousemove 1001 701 mousemove 1000 700 click 1
expect_exit 0 "a click"
want=$(pattern_html 1000 700)
[[ $(cat "$picked") == "$want" ]] || fail "printed '$(cat "$picked")', expected '$want'"
# The compositor's bridge says it saved the clipboard but keeps nothing: the holder serves it.
paste_is() { [[ $(timeout 5 wl-paste --no-newline 2>/dev/null) == "$1" ]]; }
wait_until 10 clipboard_is "$want" || fail "X paste after the end gave '$(clipboard)'"
wait_until 10 paste_is "$want" || fail "Wayland paste after the end gave '$(timeout 5 wl-paste -n)'"

start_pick --format rgb
xdotool mousemove 300 200
xdotool windowactivate "$WIN" 2>/dev/null || true
xdotool key Escape
expect_exit 1 "Escape"
[[ ! -s $picked ]] || fail "Escape printed '$(cat "$picked")'"
echo "e2e wayland pick: passed"
