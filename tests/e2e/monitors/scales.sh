set -euo pipefail
# Monitors at different scales, A (1920 x 1080) at 1 and B (1280 x 1024) at 2 and at 1.5:
# every device pixel of B, odd ones included, can be picked from a window on A; from a window
# on B, every pixel of A and the device column and row just outside the panel's left and top
# edges (right and bottom, at 1.5 the panel's last device pixels are half its own).
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/picking/picking_lib.sh"
source "$HUESNAP_E2E/monitors/monitors_lib.sh"

for scale in 2 1.5; do
  # A primary, B right of it: the window starts on A.
  A="1920x1080+0+0" B="1280x1024+1920+0"
  start_monitors 3200x1080 "$A" "$B"
  start_desktop_pattern "$A" "$B"
  QT_SCREEN_SCALE_FACTORS="A=1;B=$scale" start_active_program
  expect_window "651 35 128 462" "x$scale: at start on A"
  xdotool mousemove 733 309 click 1
  xdotool key F5
  expect_window "0 0 1920 1080" "x$scale: after F5 on A"
  wait_until 10 surface_at "$B" || fail "x$scale: no picking surface over B"
  expect_picks "x$scale, from A" "" "1920 0" "1921 1" "3199 1023" "3198 1022" "2501 601" \
    "2500 600" "2503 603" "1919 1079"
  xdotool mousemove 2601 701 click 1
  expect_window "651 35 128 462" "x$scale: after the click on B"
  expect_copy "$(pattern_html 2601 701)" "x$scale: after the click on B"
  e2e_stop_layout

  # B primary, A right of it: the window starts on B.
  B="1280x1024+0+0" A="1920x1080+1280+0"
  start_monitors 3200x1080 "$B" "$A"
  start_desktop_pattern "$B" "$A"
  QT_SCREEN_SCALE_FACTORS="A=$scale;B=1" start_active_program
  read -r wx wy ww wh < <(window_geometry "$WIN")
  ((wx + ww <= 1280 && wy + wh <= 1024)) || fail "x$scale: window not wholly on B: $wx $wy $ww $wh"
  # cHTML, at 82, 274 in the window, becomes the current field.
  xdotool mousemove "$(awk -v x="$wx" -v s="$scale" 'BEGIN { print x + int(82 * s) }')" \
    "$(awk -v y="$wy" -v s="$scale" 'BEGIN { print y + int(274 * s) }')" click 1
  xdotool key F5
  expect_window "0 0 1280 1024" "x$scale: after F5 on B"
  wait_until 10 surface_at "$A" || fail "x$scale: no picking surface over A"
  expect_picks "x$scale, from B" "" "1280 0" "3199 1079" "2000 500" "0 0" "1279 1023" \
    "$((wx - 1)) $((wy + 100))" "$((wx + 60)) $((wy - 1))" "$((wx - 1)) $((wy - 1))" \
    "$((wx + ww + 1)) $((wy + 200))" "$((wx + 50)) $((wy + wh + 1))"
  xdotool mousemove 1500 456 click 1
  expect_window "$wx $wy $ww $wh" "x$scale: after the click on A"
  expect_copy "$(pattern_html 1500 456)" "x$scale: after the click on A"
  e2e_stop_layout
done
echo "PASS"
