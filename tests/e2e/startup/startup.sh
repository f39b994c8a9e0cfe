set -euo pipefail
# The real program starts, maps its borderless window at 651, 35 with size 128 × 462,
# draws its title bar, and ends cleanly with exit code 0 when asked to close.
source "$HUESNAP_E2E/lib.sh"
huesnap_start_x
start_program
wait_for_main_window

read -r x y w h < <(window_geometry "$WIN")
[[ "$x $y $w $h" == "651 35 128 462" ]] || fail "window at $x,$y size ${w}x$h"

# Borderless: the window manager's frame (if any) adds nothing around the client.
frame=$(xprop -id "$WIN" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')
[[ -z $frame || $frame == "0, 0, 0, 0" ]] || fail "window has a frame: $frame"
xprop -id "$WIN" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "not kept above"

# Gradient row 8 of the title bar, black separator row below it, black outer frame.
wait_until 10 pixel_is 687 44 16,128,208 || fail "title bar row 8 is $(pixel_at 687 44)"
[[ $(pixel_at 687 55) == "0,0,0" ]] || fail "separator row is $(pixel_at 687 55)"
[[ $(pixel_at 651 200) == "0,0,0" ]] || fail "left frame is $(pixel_at 651 200)"

/usr/bin/import -window root "${TMPDIR:-/tmp}/huesnap-e2e-startup.png"

# A close from the window manager ends the program with exit code 0.
xdotool windowactivate --sync "$WIN" 2>/dev/null || true
xdotool key --clearmodifiers alt+F4
expect_clean_exit "a close from the window manager"
echo "PASS"
