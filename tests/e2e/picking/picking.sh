set -euo pipefail
# Picking mode on the real program: F5 covers the screen with the frozen screen image above
# everything, leaves the panel where it was, reads exact pattern pixels (through F6 and
# the clipboard) and magnifies them; a left click ends it where the window was.
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/picking/picking_lib.sh"
huesnap_start_x
start_pattern
start_active_program
NORMAL="651 35 128 462"
FULL="0 0 1920 1080"
expect_window "$NORMAL" "at start"
shots=$HUESNAP_X_DIR
/usr/bin/import -window root -crop 128x462+651+35 "$shots/panel-before.png"

# Start: the window covers the screen, above the pattern, and the panel does not move.
xdotool key F5
expect_window "$FULL" "after F5"
flip_pattern
# The window takes the screen's size before it paints there: until then the X server shows
# the old contents at its corner and its background elsewhere. The frozen pattern at one
# spot, where the live one is flipped now, says that the surface is painted.
wait_until 10 pixel_is 300 200 "$(pattern_rgb 300 200)" ||
  fail "the frozen screen was never painted: 300,200 shows $(pixel_at 300 200)"
/usr/bin/import -window root "$shots/picking.png"
for xy in "300 200" "0 0" "1919 1079" "650 35" "779 496" "1000 700"; do
  read -r x y <<<"$xy"
  got=$(shot_pixel "$shots/picking.png" "$x" "$y")
  [[ $got == "$(pattern_rgb "$x" "$y")" ]] || fail "screen at $x,$y shows $got while picking"
done
# The focused box's caret blinks, so the panel matches once the caret is as it was before.
panel_as_before() {
  /usr/bin/import -window root -crop 128x462+651+35 "$shots/panel-picking.png"
  diff=$(/usr/bin/compare -metric AE "$shots/panel-before.png" "$shots/panel-picking.png" null: 2>&1 || true)
  [[ $diff == 0 ]]
}
wait_until 10 panel_as_before || fail "the panel moved or changed when picking began ($diff pixels)"

# The current field is cR at first: the red value.
xdotool mousemove 300 200
expect_copy 44 "red at 300,200"

# A click on cHTML makes it current and leaves picking mode on.
xdotool mousemove 733 309 click 1
xdotool mousemove 300 201
expect_copy "$(pattern_html 300 201)" "HTML at 300,201"
expect_window "$FULL" "after a click on a value field"

# Pixels either side of colour edges, at the screen's corners and beside the panel.
for xy in "255 10" "256 10" "1000 511" "1000 512" "0 0" "1919 1079" "650 40" "779 40" \
  "700 497" "1234 567"; do
  read -r x y <<<"$xy"
  xdotool mousemove "$x" "$y"
  expect_copy "$(pattern_html "$x" "$y")" "pixel $x,$y"
done

# The magnifier (factor 2: a 50 x 50 square) shows the square around the last pixel.
# Its picture starts at 651 + 13, 35 + 27; the crosshair covers row and column 51.
wait_until 10 pixel_is 716 114 "$(pattern_rgb 1234 567)" || fail "magnifier not drawn"
/usr/bin/import -window root "$shots/magnifier.png"
expect_magnifier "$shots/magnifier.png" 651 35 1 1234 567 25 0,0 100,100 52,52 50,50 20,80 100,0

# A right click does not end picking mode.
xdotool mousemove 400 300 click 3
expect_copy "$(pattern_html 400 300)" "after a right click"
expect_window "$FULL" "after a right click"

# A left click ends it: the window is back where it was, with the last colour on display,
# and the pattern shows again around it.
xdotool mousemove 1500 900 click 1
expect_window "$NORMAL" "after the end click"
expect_copy "$(pattern_html 1500 900)" "after the end click"
wait_until 10 pixel_is 300 200 "$(pattern_rgb 300 200 flipped)" ||
  fail "the screen still shows the frozen image after the end"
wait_until 10 pixel_is 687 44 16,128,208 || fail "title bar not back at its place"

# A click while the mouse goes on moving (a fast mouse that has not stopped): moves that come
# after the release, outside the window shrunk back, change nothing.
xdotool key F5
expect_window "$FULL" "after F5 for the click while moving"
xdotool mousemove 1500 901
expect_copy "$(pattern_html 1500 901 flipped)" "before the click while moving"
xdotool mousedown 1 sleep 0.08 mouseup 1 mousemove 1501 901 mousemove 1502 902 \
  mousemove 1503 903 mousemove 1504 904 mousemove 1505 905 mousemove 1506 906
expect_window "$NORMAL" "after the click while moving"
expect_copy "$(pattern_html 1500 901 flipped)" "after the click while moving"

# F5 starts picking again; a press on the surface dragged onto the panel ends it on release.
xdotool key F5
expect_window "$FULL" "after F5 again"
xdotool mousemove 500 500 mousedown 1 mousemove 520 510 mousemove 700 300 mouseup 1
expect_window "$NORMAL" "after a drag onto the panel"

# Minimised while picking and restored, the window covers the screen again and picking goes
# on: moves sample, and a click ends it where the window was.
xdotool key F5
expect_window "$FULL" "after F5 before minimising"
xdotool mousemove $((651 + 1 + 84 + 9)) $((35 + 1 + 9)) click 1
wait_until 10 map_state_is IsUnMapped || fail "minimise while picking left the window mapped"
xdotool windowactivate "$WIN"
wait_until 10 map_state_is IsViewable || fail "activation did not restore the picking window"
expect_window "$FULL" "restored while picking"
xdotool mousemove 310 210
expect_copy "$(pattern_html 310 210 flipped)" "a move after the restore"
xdotool mousemove 320 220 click 1
expect_window "$NORMAL" "after the end click in the restored picking window"
echo "PASS"
