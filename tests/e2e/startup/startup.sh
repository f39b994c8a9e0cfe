set -euo pipefail
# The real program starts, maps its borderless window at 651, 35 with size 128 × 462,
# draws its title bar, and ends cleanly with exit code 0 when asked to close. The toolkit's
# own command-line options are not taken on its behalf: a run given some is refused and shows
# no window. The window carries the program icon.
source "$HUESNAP_E2E/lib.sh"
huesnap_start_x

# expect_designed_window <what>: the window at its place and size, with its title bar.
expect_designed_window() {
  wait_for_main_window
  read -r x y w h < <(window_geometry "$WIN")
  [[ "$x $y $w $h" == "651 35 128 462" ]] || fail "$1: window at $x,$y size ${w}x$h"
  # Gradient row 8 of the title bar, black separator row below it, black outer frame.
  wait_until 10 pixel_is 687 44 16,128,208 || fail "$1: title bar row 8 is $(pixel_at 687 44)"
  [[ $(pixel_at 687 55) == "0,0,0" ]] || fail "$1: separator row is $(pixel_at 687 55)"
  [[ $(pixel_at 651 200) == "0,0,0" ]] || fail "$1: left frame is $(pixel_at 651 200)"
}

close_by_window_manager() {
  xdotool windowactivate --sync "$WIN" 2>/dev/null || true
  xdotool key --clearmodifiers alt+F4
  expect_clean_exit "$1"
}

start_program
expect_designed_window "at start"

# Borderless: the window manager's frame (if any) adds nothing around the client.
frame=$(xprop -id "$WIN" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')
[[ -z $frame || $frame == "0, 0, 0, 0" ]] || fail "window has a frame: $frame"
xprop -id "$WIN" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "not kept above"
xprop -id "$WIN" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fail "the window has no program icon"

# Kept in the build folder, for a look at it: one per build, whoever runs the tests.
/usr/bin/import -window root "$(dirname "$HUESNAP_BIN")/e2e-startup.png"

# A close from the window manager ends the program with exit code 0.
close_by_window_manager "a close from the window manager"

# Options the toolkit would otherwise take change no window: they are refused before any.
rc=0
"$HUESNAP_BIN" -geometry 300x200+10+10 </dev/null >/dev/null 2>"$HUESNAP_X_DIR/refused" || rc=$?
[[ $rc -eq 2 ]] || fail "a start with -geometry ended with $rc"
grep -q "geometry" "$HUESNAP_X_DIR/refused" || fail "no message for -geometry: $(cat "$HUESNAP_X_DIR/refused")"
[[ -z $(main_window) ]] || fail "a start with -geometry showed a window"
echo "PASS"
