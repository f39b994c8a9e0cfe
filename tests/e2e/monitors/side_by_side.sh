set -euo pipefail
# Two monitors side by side, A (1920 x 1080, primary) and B (1280 x 1024) right of it: F5
# freezes both, every pixel of either can be picked from a window on the other, the magnifier
# crosses the seam, a window straddling the seam keeps its whole panel, the About box opens
# on the window's monitor, and a monitor taken away or added while picking ends picking as
# Escape would.
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/picking/picking_lib.sh"
source "$HUESNAP_E2E/monitors/monitors_lib.sh"
A="1920x1080+0+0"
B="1280x1024+1920+0"
start_monitors 3200x1080 "$A" "$B"
start_desktop_pattern "$A" "$B"
start_active_program
NORMAL="651 35 128 462"
expect_window "$NORMAL" "at start"
shots=$HUESNAP_X_DIR

# The HTML field is the one F6 copies from here on.
xdotool mousemove 733 309 click 1
expect_copy "#1074C0" "the colour at start"

# --- The window on A: B is picking surface too -----------------------------------------
xdotool key F5
expect_window "0 0 1920 1080" "after F5 on A"
wait_until 10 surface_at "$B" || fail "no picking surface over B"
flip_desktop_pattern 2
wait_until 10 pixel_is 2500 500 "$(pattern_rgb 2500 500)" ||
  fail "B does not show its frozen picture: 2500,500 shows $(pixel_at 2500 500)"
wait_until 10 pixel_is 300 200 "$(pattern_rgb 300 200)" || fail "A does not show its frozen picture"
expect_picks "from A" "" "1920 0" "3199 0" "1920 1023" "3199 1023" "2500 600" "1919 1079" "0 0" \
  "1919 500" "1920 500"

# The magnifier (factor 2, a 50 x 50 square) across the seam, and below B, off every monitor,
# white.
xdotool mousemove 1921 500
expect_copy "$(pattern_html 1921 500)" "at the seam"
wait_until 10 pixel_is 716 114 "$(pattern_rgb 1921 500)" || fail "magnifier not drawn at the seam"
/usr/bin/import -window root "$shots/seam.png"
expect_magnifier "$shots/seam.png" 651 35 1 1921 500 25 0,0 100,100 50,50 30,50 60,50
xdotool mousemove 2500 1020
expect_copy "$(pattern_html 2500 1020)" "at B's lower edge"
wait_until 10 pixel_is 716 114 "$(pattern_rgb 2500 1020)" || fail "magnifier not drawn at B's edge"
/usr/bin/import -window root "$shots/below.png"
expect_magnifier "$shots/below.png" 651 35 1 2500 1020 25 0,0 100,50
got=$(shot_pixel "$shots/below.png" $((651 + 13 + 50)) $((35 + 27 + 100)))
[[ $got == 255,255,255 ]] || fail "the magnifier below B shows $got, not white"

# Escape with the pointer on B: the colour from before, no surface left, the live desktop.
xdotool mousemove 2600 700
expect_copy "$(pattern_html 2600 700)" "before Escape on B"
xdotool key Escape
expect_window "$NORMAL" "after Escape on B"
expect_copy "#1074C0" "after Escape on B"
wait_until 10 no_surface || fail "a picking surface stayed after Escape"
wait_until 10 pixel_is 2500 500 "$(pattern_rgb 2500 500 flipped)" || fail "B still frozen after Escape"

# A click on B ends picking with B's pixel.
xdotool key F5
expect_window "0 0 1920 1080" "after F5 for the click on B"
wait_until 10 surface_at "$B" || fail "no picking surface over B for the click"
xdotool mousemove 2222 333 click 1
expect_window "$NORMAL" "after the click on B"
expect_copy "$(pattern_html 2222 333 flipped)" "after the click on B"
wait_until 10 no_surface || fail "a picking surface stayed after the click on B"

# --- The window on B: A is picking surface -----------------------------------------------
xdotool windowmove "$WIN" 2200 100
expect_window "2200 100 128 462" "moved onto B"
panel_shot 2200 100 "$shots/panel-b.png"
xdotool key F5
expect_window "1920 0 1280 1024" "after F5 on B"
wait_until 10 surface_at "$A" || fail "no picking surface over A"
panel_on_b() {
  panel_shot 2200 100 "$shots/panel-b-picking.png"
  same_picture "$shots/panel-b.png" "$shots/panel-b-picking.png"
}
wait_until 10 panel_on_b || fail "the panel moved when picking began on B"
expect_picks "from B" flipped "0 0" "1919 0" "0 1079" "1919 1079" "1000 700" "3199 1023" "1920 0"
xdotool mousemove 123 456 click 1
expect_window "2200 100 128 462" "after the click on A"
expect_copy "$(pattern_html 123 456 flipped)" "after the click on A"

# --- The window across the seam: its panel stays whole ----------------------------------
xdotool windowmove "$WIN" 1850 35
expect_window "1850 35 128 462" "across the seam"
panel_shot 1850 35 "$shots/panel-seam.png"
xdotool key F5
wait_until 10 pixel_is 2500 500 "$(pattern_rgb 2500 500 flipped)" || true
panel_across() {
  panel_shot 1850 35 "$shots/panel-seam-picking.png"
  same_picture "$shots/panel-seam.png" "$shots/panel-seam-picking.png"
}
wait_until 10 panel_across || fail "the panel across the seam lost part of itself"
expect_picks "across the seam" flipped "1849 35" "1978 35" "0 0" "3199 1023" "1700 1079"
xdotool mousemove 2400 800 click 1
expect_window "1850 35 128 462" "after the click, across the seam"
LAST=$(pattern_html 2400 800 flipped)

# --- The About box opens in the middle of the window's monitor ---------------------------
about_on() {
  local id
  id=$(xdotool search --onlyvisible --name '^About$' 2>/dev/null | head -n1)
  [[ -n $id ]] || return 1
  local x y w h
  read -r x y w h <<<"$(window_geometry "$id")"
  [[ $x == "$(($1 + ($3 - w) / 2))" && $y == "$(($2 + ($4 - h) / 2))" ]]
}
for place in "651 35 0 0 1920 1080" "2200 100 1920 0 1280 1024"; do
  read -r wx wy mx my mw mh <<<"$place"
  xdotool windowmove "$WIN" "$wx" "$wy"
  expect_window "$wx $wy 128 462" "placed for the About box"
  xdotool mousemove $((wx + 63)) $((wy + 21 + 378 + 12)) click 1
  wait_until 10 about_on "$mx" "$my" "$mw" "$mh" ||
    fail "About box not centred on the monitor at $mx,$my: $(xdotool search --onlyvisible --name '^About$' | head -n1 | xargs -r -I{} xwininfo -id {} | grep -E 'Absolute|Width|Height')"
  xdotool key Return
  wait_until 10 bash -c '[[ -z $(xdotool search --onlyvisible --name "^About$") ]]' ||
    fail "About box did not close"
done

# --- Monitors that come and go while picking ---------------------------------------------
xdotool windowmove "$WIN" 651 35
expect_window "$NORMAL" "back on A"
xdotool windowactivate --sync "$WIN"
xdotool key F5
expect_window "0 0 1920 1080" "after F5, before B goes"
xdotool mousemove 2500 500
expect_copy "$(pattern_html 2500 500 flipped)" "on B before it goes"
xrandr --delmonitor B
expect_window "$NORMAL" "after B went while picking on it"
expect_copy "$LAST" "the colour from before, after B went"
wait_until 10 no_surface || fail "a picking surface stayed after B went"

# A monitor added while picking.
xdotool key F5
expect_window "0 0 1920 1080" "after F5, before B comes back"
xdotool mousemove 400 400
expect_copy "$(pattern_html 400 400 flipped)" "before B comes back"
set_monitor B "$B"
expect_window "$NORMAL" "after B came back while picking"
expect_copy "$LAST" "the colour from before, after B came"

# The monitor the window is on goes while picking: the window ends wholly on A.
xdotool windowmove "$WIN" 2200 100
expect_window "2200 100 128 462" "on B again"
xdotool windowactivate --sync "$WIN"
xdotool key F5
expect_window "1920 0 1280 1024" "after F5 on B, before it goes"
xdotool mousemove 500 500
expect_copy "$(pattern_html 500 500 flipped)" "on A before B goes"
xrandr --delmonitor B
expect_window "1792 100 128 462" "after the window's own monitor went"
expect_copy "$LAST" "the colour from before, after the window's monitor went"
wait_until 10 no_surface || fail "a picking surface stayed after the window's monitor went"
wait_until 10 pixel_is 300 200 "$(pattern_rgb 300 200 flipped)" || fail "A still frozen"
echo "PASS"
