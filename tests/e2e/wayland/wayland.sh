set -euo pipefail
# Picking in a Wayland session: the program runs on XWayland by its own choice, takes the
# frozen screen from the desktop portal and reads the exact colours of a native Wayland
# window (the pattern); what F6 copied can be pasted by a Wayland program. Without a portal
# the black XWayland grab counts as a failed grab.
source "$HUESNAP_ROOT/scripts/waylandsession.sh"
huesnap_private_tmp "$0" "$@"
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/picking/picking_lib.sh"
unset QT_QPA_PLATFORM # the program's own choice is under test

cleanup() {
  e2e_cleanup
  huesnap_stop_wayland
}
trap cleanup EXIT
huesnap_start_wayland 1280 1024 || fail "no Wayland session"
E2E_LOG=$HUESNAP_WL_DIR/program.log

screen_is() { [[ $(huesnap_wl_pixel "$1" "$2") == "$3" ]]; }
shows_pattern() { screen_is "$1" "$2" "$(pattern_rgb "$1" "$2" "${3:-}")"; }

# The pattern, as a native Wayland client covering the output.
PATTERN_IN="$HUESNAP_WL_DIR/pattern.in"
PATTERN_LOG="$HUESNAP_WL_DIR/pattern.log"
mkfifo "$PATTERN_IN"
QT_QPA_PLATFORM=wayland "$HUESNAP_PATTERN" <"$PATTERN_IN" >"$PATTERN_LOG" 2>&1 &
E2E_PIDS+=("$!")
exec {PATTERN_FD}>"$PATTERN_IN"
wait_until 30 shows_pattern 300 200 || fail "pattern not shown: $(huesnap_wl_pixel 300 200)"
wait_until 10 shows_pattern 1279 1023 || fail "pattern does not cover the output"

# The program's window floats at its place (the compositor's rule), over the pattern.
start_program
covered() { ! shows_pattern "$1" "$2"; }
wait_until 30 covered 700 200 || fail "the window did not show"
wait_for_main_window
read -r wx wy _ <<<"$(window_geometry "$WIN")"

# On XWayland the window keeps its place and size.
[[ $(window_geometry "$WIN") == "651 35 128 462" ]] || fail "window at $(window_geometry "$WIN")"
xdotool windowactivate "$WIN" 2>/dev/null || true

# F6 copies the current field: cHTML once clicked.
copied_for() { # <x> <y> <expected>: moves there (by way of a neighbour, so that it is a move)
  xdotool mousemove "$(($1 + 1))" "$2" mousemove "$1" "$2" key F6
  clipboard_is "$3"
}
picks() { wait_until 10 copied_for "$1" "$2" "$3"; }

# cR is the current field at first: the red value.
xdotool key F5
picks 300 200 44 || fail "no pick of the native window at 300,200: '$(clipboard)', expected 44"
xdotool mousemove $((wx + 82)) $((wy + 274)) click 1 # cHTML
for xy in "300 201" "0 0" "1279 1023" "255 10" "256 10" "650 40" "779 40" "1000 700"; do
  read -r x y <<<"$xy"
  picks "$x" "$y" "$(pattern_html "$x" "$y")" ||
    fail "pixel $x,$y copied as '$(clipboard)', expected $(pattern_html "$x" "$y")"
done

# The picking surface is the frozen screen: the pattern repainted beneath it does not show,
# and picks read the frozen picture.
echo flip >&"$PATTERN_FD"
wait_until 10 grep -q "painted flipped" "$PATTERN_LOG" || fail "pattern did not repaint"
shows_pattern 400 300 || fail "the surface shows $(huesnap_wl_pixel 400 300) at 400,300, not the frozen screen"
picks 400 300 "$(pattern_html 400 300)" || fail "pick at 400,300 is not of the frozen screen: '$(clipboard)'"

# A native Wayland program pastes what F6 copied.
paste_is() { [[ $(timeout 5 wl-paste --no-newline 2>/dev/null) == "$1" ]]; }
wait_until 10 paste_is "$(pattern_html 400 300)" || fail "Wayland paste gave '$(timeout 5 wl-paste -n)'"

# A click ends picking: the window has its size again, the flipped pattern around it. (sway
# centres a floating X11 window whenever it changes size, so its place is sway's.)
xdotool mousemove 300 200 click 1
wait_until 10 shows_pattern 300 200 flipped || fail "picking did not end: $(huesnap_wl_pixel 300 200) at 300,200"
read -r _ _ ww wh <<<"$(window_geometry "$WIN")"
[[ "$ww $wh" == "128 462" ]] || fail "after the end the window is $ww x $wh"

# Without a portal the X grab is all there is, and under XWayland it is black: picking then
# reads the failure value, never black.
huesnap_stop_portal
xdotool key F5
picks 300 200 "#FFFFFF" || fail "with a black grab the pick gave '$(clipboard)'"
xdotool mousemove 300 200 click 1
wait_until 10 shows_pattern 300 200 flipped || fail "the second picking did not end"
echo "e2e wayland: passed"
