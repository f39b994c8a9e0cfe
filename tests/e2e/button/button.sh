set -euo pipefail
# The skinned buttons on the real program: held down, the skin sits one pixel further right
# and down; a real click on Start starts picking mode.
source "$HUESNAP_E2E/lib.sh"
huesnap_start_x
start_active_program
read -r wx wy _ _ < <(window_geometry "$WIN")

# Button corners on the screen: the body panel is at 1, 21 in the window.
copy_x=$((wx + 1 + 15)) copy_y=$((wy + 21 + 351))
start_x=$((wx + 1 + 15)) start_y=$((wy + 21 + 324))
panel="240,240,240" black="0,0,0"

# At rest the skin's black frame starts at column 2 and row 2 of the button.
wait_until 10 pixel_is $((copy_x + 2)) $((copy_y + 12)) $black || fail "Copy's frame not at column 2"
pixel_is $((copy_x + 1)) $((copy_y + 12)) $panel || fail "Copy's key colour is drawn"
pixel_is $((copy_x + 40)) $((copy_y + 2)) $black || fail "Copy's frame not at row 2"

# Held down, it starts at column 3 and row 3.
xdotool mousemove $((copy_x + 48)) $((copy_y + 20)) mousedown 1
wait_until 10 pixel_is $((copy_x + 3)) $((copy_y + 12)) $black || fail "pressed frame not at column 3"
pixel_is $((copy_x + 2)) $((copy_y + 12)) $panel || fail "pressed: column 2 still drawn"
pixel_is $((copy_x + 40)) $((copy_y + 3)) $black || fail "pressed frame not at row 3"
pixel_is $((copy_x + 40)) $((copy_y + 2)) $panel || fail "pressed: row 2 still drawn"
/usr/bin/import -window root "$(dirname "$HUESNAP_BIN")/e2e-button-pressed.png" # for a look at it
xdotool mouseup 1
wait_until 10 pixel_is $((copy_x + 2)) $((copy_y + 12)) $black || fail "Copy did not return to rest"

# A real click on Start covers the screen with the picking surface; a click on it ends.
xdotool mousemove $((start_x + 48)) $((start_y + 12)) click 1
wait_until 10 geometry_is "$WIN" "0 0 1920 1080" ||
  fail "Start did not start picking mode: $(window_geometry "$WIN")"
xdotool mousemove 300 300 click 1
wait_until 10 geometry_is "$WIN" "$wx $wy 128 462" ||
  fail "picking did not end where the window was: $(window_geometry "$WIN")"
echo "PASS"
