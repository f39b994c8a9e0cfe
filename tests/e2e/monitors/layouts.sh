set -euo pipefail
# The second monitor left of the primary, and above it: every corner of the other monitor is
# picked from the window, which stands on the second one (at 651, 35), and a click there ends
# picking. What lies off both monitors in the bounding box reads as no colour.
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/picking/picking_lib.sh"
source "$HUESNAP_E2E/monitors/monitors_lib.sh"

# layout <framebuffer> <A> <B> <picks...>: A is the primary, B the window's monitor.
layout() {
  local fb=$1 a=$2 b=$3
  shift 3
  start_monitors "$fb" "$a" "$b"
  start_desktop_pattern "$a" "$b"
  start_active_program
  expect_window "651 35 128 462" "at start"
  xdotool mousemove 733 309 click 1
  local w h x y
  IFS='x+' read -r w h x y <<<"$b"
  xdotool key F5
  expect_window "$x $y $w $h" "after F5 on B"
  wait_until 10 surface_at "$a" || fail "no picking surface over A"
  flip_desktop_pattern 2
  IFS='x+' read -r w h x y <<<"$a"
  wait_until 10 pixel_is $((x + 5)) $((y + 5)) "$(pattern_rgb $((x + 5)) $((y + 5)))" ||
    fail "A does not show its frozen picture"
  expect_picks "$a" "" "$@"
  xdotool mousemove $((x + 77)) $((y + 99)) click 1
  expect_window "651 35 128 462" "after the click on A"
  expect_copy "$(pattern_html $((x + 77)) $((y + 99)))" "after the click on A"
  e2e_stop_layout
}

# B left of A.
layout 3200x1080 1920x1080+1280+0 1280x1024+0+0 \
  "1280 0" "3199 0" "1280 1079" "3199 1079" "1279 1023" "0 0" "2000 500"
# B above A.
layout 1920x2104 1920x1080+0+1024 1280x1024+0+0 \
  "0 1024" "1919 1024" "0 2103" "1919 2103" "1279 1023" "1279 0" "900 1500"
echo "PASS"
