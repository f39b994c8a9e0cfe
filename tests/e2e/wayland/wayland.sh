set -euo pipefail
# Picking in a Wayland session: the program runs on XWayland by its own choice, takes the
# frozen screen from the desktop portal and reads the exact colours of a native Wayland
# window (the pattern); what F6 copied can be pasted by a Wayland program. Without a portal
# the black XWayland grab counts as a failed grab.
source "$HUESNAP_ROOT/scripts/waylandsession.sh"
huesnap_private_tmp "$0" "$@"
source "$HUESNAP_E2E/wayland/wayland_lib.sh"
start_wayland_with_pattern 1 1279 1023

# The program's window floats at its place (the compositor's rule), over the pattern.
start_program
wait_until 30 covered 700 200 || fail "the window did not show"
wait_for_main_window

# On XWayland the window has its place and size.
[[ $(window_geometry "$WIN") == "651 35 128 462" ]] || fail "window at $(window_geometry "$WIN")"
xdotool windowactivate "$WIN" 2>/dev/null || true

# cR is the current field at first: the red value.
start_picking
picks 300 200 44 || fail "no pick of the native window at 300,200: '$(clipboard)', expected 44"
make_html_current
expect_picks "300 201" "0 0" "1279 1023" "255 10" "256 10" "650 40" "779 40" "1000 700"

# The picking surface is the frozen screen: the pattern repainted beneath it does not show,
# and picks read the frozen picture.
expect_frozen_at 400 300

# A native Wayland program pastes what F6 copied.
expect_paste "$(pattern_html 400 300)" "while picking"

# A click ends picking: the window has its size again, the flipped pattern around it. (sway
# centres a floating X11 window whenever it changes size, so its place is sway's.)
xdotool mousemove 300 200 click 1
wait_until 10 shows_pattern 300 200 flipped || fail "picking did not end: $(huesnap_wl_pixel 300 200) at 300,200"
read -r _ _ ww wh <<<"$(window_geometry "$WIN")"
[[ "$ww $wh" == "128 462" ]] || fail "after the end the window is $ww x $wh"
expect_paste "$(pattern_html 400 300)" "after picking"

# Without a portal the X grab is all there is, and under XWayland it is black: picking then
# reads the failure value, never black.
huesnap_stop_portal
xdotool key F5
picks 300 200 "#FFFFFF" || fail "with a black grab the pick gave '$(clipboard)'"
xdotool mousemove 300 200 click 1
wait_until 10 shows_pattern 300 200 flipped || fail "the second picking did not end"

echo "e2e wayland: passed"
