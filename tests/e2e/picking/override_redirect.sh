set -euo pipefail
# Picking over a window that stands above ordinary windows (another program's override-
# redirect popup, which keeps raising itself): the pointer over it still moves the readout,
# and the click that ends picking over it reaches no other program.
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/picking/picking_lib.sh"
huesnap_start_x
start_pattern
POPUP_LOG="$HUESNAP_X_DIR/popup.log"
"$HUESNAP_POPUP" 1200 600 200 150 '#3366CC' >"$POPUP_LOG" 2>&1 &
E2E_PIDS+=("$!")
wait_until 30 pixel_is 1300 675 51,102,204 || fail "the popup is not on the screen"
start_active_program
xdotool key F5
expect_window "0 0 1920 1080" "after F5"
xdotool mousemove 733 309 click 1 # cHTML, the current field from now on
# The popup stays above the picking window.
xdotool mousemove 1000 500
expect_copy "$(pattern_html 1000 500)" "beside the popup"
wait_until 10 pixel_is 1300 675 51,102,204 || fail "the popup went below the picking window"

xdotool mousemove 1300 675
expect_copy "#3366CC" "over the popup"
xdotool mousemove 1210 610
expect_copy "#3366CC" "at the popup's corner"
xdotool mousemove 1199 599
expect_copy "$(pattern_html 1199 599)" "just outside the popup"

# A fast burst of moves (the server merges them) ends showing where it ended.
moves=()
for ((i = 0; i < 400; i++)); do moves+=(mousemove $((900 + i)) $((300 + i / 2))); done
xdotool "${moves[@]}"
expect_copy "$(pattern_html 1299 499)" "after a burst of moves"

# The click over the popup ends picking and stays ours.
xdotool mousemove 1250 650 click 1
expect_window "651 35 128 462" "after the click over the popup"
expect_copy "#3366CC" "after the click over the popup"
if grep -q "button" "$POPUP_LOG"; then fail "the popup got a button event: $(cat "$POPUP_LOG")"; fi

# After picking, the popup is an ordinary window again: a click reaches it.
xdotool mousemove 1300 700 click 1
wait_until 10 grep -q "button released" "$POPUP_LOG" || fail "the popup never got the click after picking"
echo "PASS"
