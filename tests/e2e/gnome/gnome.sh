set -euo pipefail
# Picking on a GNOME desktop: the program runs on XWayland, takes the frozen screen from the
# desktop portal (screenshots allowed beforehand in the permission store) and reads the exact
# colours of a native Wayland window (the pattern, full screen over the shell's panel), also
# right beside the program's window, where the compositor would put its shadow. What F6
# copied is pasted by a Wayland program while picking, after it, and after the program ended.
source "$HUESNAP_ROOT/scripts/gnomesession.sh"
source "$HUESNAP_E2E/wayland/wayland_lib.sh"
HUESNAP_WL_PATTERN_ARGS=--fullscreen
start_wayland_with_pattern 1 1279 1023
huesnap_set_screenshot_permission yes

start_program
wait_until 30 covered 700 200 || fail "the window did not show"
wait_for_main_window
[[ $(window_geometry "$WIN") == "651 35 128 462" ]] || fail "window at $(window_geometry "$WIN")"
xdotool windowactivate "$WIN" 2>/dev/null || true

start_picking
wait_for_picking
picks 300 200 44 || fail "no pick of the native window at 300,200: '$(clipboard)', expected 44"
make_html_current
# The corners, colour edges of the pattern, and a ring within 30 px of the window (651..778 x
# 35..496): no shadow darkens them.
expect_picks "0 0" "1279 1023" "0 1023" "1279 0" "255 10" "256 10" "300 255" "300 256" \
  "650 40" "640 100" "621 300" "779 40" "790 200" "808 496" "700 34" "700 5" "700 497" \
  "760 526" "650 497" "779 34"

# The surface is the frozen screen: the pattern repainted beneath it does not show.
expect_frozen_at 400 300
# While the window covers the screen no other window gets the focus, which wl-paste needs:
# the compositor's clipboard is what a Wayland program would paste then.
selection_is() { [[ $(huesnap_wl_selection) == "$1" ]]; }
wait_until 10 selection_is "$(pattern_html 400 300)" ||
  fail "while picking the compositor's clipboard holds '$(huesnap_wl_selection)'"

xdotool mousemove 300 200 click 1
wait_until 10 shows_pattern 300 200 flipped || fail "picking did not end: $(huesnap_wl_pixel 300 200) at 300,200"
[[ $(window_geometry "$WIN") == "651 35 128 462" ]] || fail "after the end the window is at $(window_geometry "$WIN")"
expect_paste "$(pattern_html 400 300)" "after picking"

# A second picking freezes the screen as it is now, flipped.
start_picking
wait_for_picking
expect_picks "300 200 flipped" "640 100 flipped" "1279 1023 flipped"
xdotool mousemove 300 200 click 1
wait_until 10 shows_pattern 300 200 flipped || fail "the second picking did not end"

# The copy outlives the program.
xdotool mousemove $((651 + 115)) $((35 + 10)) click 1
expect_clean_exit exit
expect_paste "$(pattern_html 1279 1023 flipped)" "after the program ended"
[[ -z $(find "$HUESNAP_SHELL_HOME" -maxdepth 2 -name '*.png') ]] ||
  fail "the portal's pictures stayed: $(find "$HUESNAP_SHELL_HOME" -maxdepth 2 -name '*.png')"
echo "e2e gnome: passed"
