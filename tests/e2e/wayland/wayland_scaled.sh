set -euo pipefail
# Picking in a Wayland session at output scale 2: XWayland's screen has half the output's
# pixels each way and the portal's picture all of them; picks read the X screen's pixels,
# each the pattern's own (the pattern paints one colour per logical pixel).
source "$HUESNAP_ROOT/scripts/waylandsession.sh"
huesnap_private_tmp "$0" "$@"
source "$HUESNAP_E2E/wayland/wayland_lib.sh"
start_wayland_with_pattern 2 639 511 "400 20"

start_program
wait_until 30 covered 450 200 || fail "the window did not show"
wait_for_main_window
xdotool windowactivate "$WIN" 2>/dev/null || true
[[ $(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}') == "640 512" ]] ||
  fail "XWayland's screen is not 640 x 512"

start_picking
picks 100 100 100 || fail "no pick at 100,100: '$(clipboard)', expected 100"
make_html_current
expect_picks "0 0" "639 511" "255 10" "256 10" "300 201" "301 201" "100 400" "399 20"

# The frozen picture is what the compositor shows, also with the pattern repainted beneath.
expect_frozen_at 201 301

xdotool mousemove 200 300 click 1
wait_until 10 shows_pattern 200 300 flipped || fail "picking did not end"
echo "e2e wayland scaled: passed"
