set -euo pipefail
# Picking with the toolkit scaling by 2 and by 1.5: the colour read is that of the device
# pixel under the pointer's hot spot, odd pixels included, and the magnifier enlarges
# device pixels around it.
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/picking/picking_lib.sh"
huesnap_start_x
start_pattern
FULL="0 0 1920 1080"

for scale in 2 1.5; do
  export QT_SCALE_FACTOR=$scale
  start_program
  unset QT_SCALE_FACTOR
  wait_for_main_window
  xdotool windowactivate --sync "$WIN"
  read -r wx wy ww wh < <(window_geometry "$WIN")
  normal="$wx $wy $ww $wh"
  want_x=$(awk -v s="$scale" 'BEGIN { printf "%.0f", 651 * s }')
  ((wx - want_x <= 1 && want_x - wx <= 1)) || fail "x$scale: window at $normal"

  xdotool key F5
  expect_window "$FULL" "x$scale: after F5"
  # cHTML, at 82, 274 in the window, becomes the current field.
  read -r fx fy < <(awk -v x="$wx" -v y="$wy" -v s="$scale" \
    'BEGIN { print x + int(82 * s), y + int(274 * s) }')
  xdotool mousemove "$fx" "$fy" click 1

  for xy in "301 201" "302 201" "303 203" "1001 777" "255 511" "257 513" "1300 69" \
    "1919 1079" "1233 567"; do
    read -r x y <<<"$xy"
    xdotool mousemove "$x" "$y"
    expect_copy "$(pattern_html "$x" "$y")" "x$scale: pixel $x,$y"
  done

  # Factor 2 magnifies the 50 x 50 device pixels around the last pixel.
  read -r cx cy < <(awk -v x="$wx" -v y="$wy" -v s="$scale" \
    'BEGIN { print x + int(65.5 * s), y + int(79.5 * s) }')
  wait_until 10 pixel_is "$cx" "$cy" "$(pattern_rgb 1233 567)" || fail "x$scale: magnifier not drawn"
  /usr/bin/import -window root "$HUESNAP_X_DIR/magnifier.png"
  expect_magnifier "$HUESNAP_X_DIR/magnifier.png" "$wx" "$wy" "$scale" 1233 567 25 \
    0,0 100,100 52,52 50,50 20,80 100,0

  xdotool mousemove 1700 1000 click 1
  expect_window "$normal" "x$scale: after the end click"

  xdotool key --clearmodifiers alt+F4
  wait_until 20 bash -c "! kill -0 $APP_PID" || fail "x$scale: program did not end"
done
echo "PASS"
