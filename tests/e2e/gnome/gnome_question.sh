set -euo pipefail
# GNOME asks first whether programs may take screenshots. The program waits for the answer,
# its Start button saying so: a yes gives exact picks, a no (now or stored) the failed grab
# at once, and Escape in the program gives up waiting.
source "$HUESNAP_ROOT/scripts/gnomesession.sh"
source "$HUESNAP_E2E/wayland/wayland_lib.sh"
HUESNAP_WL_PATTERN_ARGS=--fullscreen
start_wayland_with_pattern 1 1279 1023
huesnap_set_screenshot_permission none

start_program
wait_until 30 covered 700 200 || fail "the window did not show"
wait_for_main_window
xdotool windowactivate "$WIN" 2>/dev/null || true

# The Start button's pixels (16,345 96x25 in the window), to tell its caption changed.
start_button() { /usr/bin/import -window "$WIN" -crop 96x25+16+345 rgb:- 2>/dev/null | md5sum; }
button_is() { [[ $(start_button) == "$1" ]]; }
button_is_not() { ! button_is "$1"; }
START=$(start_button)

# ask_on_f5: F5, the shell's question over the screen's centre, the button waiting.
ask_on_f5() {
  start_picking
  wait_until 10 covered 640 512 || fail "no question shown: $(huesnap_wl_pixel 640 512) at the centre"
  wait_until 10 button_is_not "$START" || fail "the Start button does not say that it waits"
}
end_picking() {
  xdotool mousemove 300 200 click 1
  normal_size() { [[ $(window_geometry "$WIN") == "651 35 128 462" ]]; }
  wait_until 10 normal_size ||
    fail "$1: picking did not end: the window is at $(window_geometry "$WIN"), $(xprop -id "$WIN" _NET_WM_STATE)"
  wait_until 10 button_is "$START" || fail "$1: after picking the Start button looks otherwise"
}

# Allowed: picking starts with the answer, on the screen without the question.
ask_on_f5
huesnap_wl_key Tab
huesnap_wl_key Return
wait_for_picking
picks 300 200 44 || fail "after the yes the pick at 300,200 gave '$(clipboard)'"
make_html_current
expect_picks "640 512" "500 400" "0 0"
[[ $(huesnap_screenshot_permission) == "'yes'" ]] || fail "the store holds '$(huesnap_screenshot_permission)'"
end_picking "after the yes"

# Denied (Escape in the shell's question): the failed grab at once, and stored.
huesnap_set_screenshot_permission none
ask_on_f5
huesnap_wl_key Escape
wait_for_picking
picks 300 200 "#FFFFFF" || fail "after the no the pick gave '$(clipboard)'"
[[ $(huesnap_screenshot_permission) == "'no'" ]] || fail "the store holds '$(huesnap_screenshot_permission)'"
end_picking "after the no"
# With the no stored nothing is asked: the failed grab at once.
start_picking
wait_for_picking
picks 300 200 "#FFFFFF" || fail "with a stored no the pick gave '$(clipboard)'"
end_picking "with the stored no"

# Escape in the program gives up the wait; the window stays as it was.
huesnap_set_screenshot_permission none
ask_on_f5
xdotool key Escape
wait_until 10 button_is "$START" || fail "Escape did not give up the wait"
[[ $(window_geometry "$WIN") == "651 35 128 462" ]] || fail "after Escape the window is at $(window_geometry "$WIN")"
echo "e2e gnome question: passed"
