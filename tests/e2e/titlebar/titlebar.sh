set -euo pipefail
# The title bar of the real program: dragging by the picture and by the label, rolling up
# and down, minimising and restoring (with a window manager), the help file opened beside
# the executable whatever the working folder, and exit by the exit image with code 0.
# HUESNAP_NO_WM=1 runs it with no window manager at all.
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/opener.sh"
huesnap_start_x
with_wm=1
[[ ${HUESNAP_NO_WM:-0} == 1 ]] && with_wm=0

# The program runs from a folder of its own with help.chm beside it, started from another.
app="$HUESNAP_X_DIR/app dir"
mkdir -p "$app"
cp "$HUESNAP_BIN" "$(dirname "$HUESNAP_BIN")/color16.txt" "$app/"
: >"$app/help.chm"
install_fake_opener
cd "$HUESNAP_X_DIR"
start_program "$app"
wait_for_main_window

expect_geometry() {
  wait_until 10 window_is "$1" || fail "$2: window at $(window_geometry "$WIN"), expected $1"
}
# click_title <x in the title bar>: the middle row of the 19-pixel images.
# Two clicks on one spot in quick succession are a double-click, whose second press clicks
# nothing; so the roll images, which share one place, are clicked at spots 10 pixels apart:
# up at 63 + 14, down at 63 + 4.
click_title() {
  local x y w h
  read -r x y w h < <(window_geometry "$WIN")
  xdotool mousemove $((x + 1 + $1)) $((y + 1 + 9)) click 1
}
# drag <x> <y> <dx1> <dy1> <dx2> <dy2>: press at window-relative x, y, then two moves; the
# first only takes the anchor, so the window moves by the second's offset from the first.
drag() {
  local x y w h
  read -r x y w h < <(window_geometry "$WIN")
  local px=$((x + $1)) py=$((y + $2))
  xdotool mousemove "$px" "$py"
  xdotool mousedown 1
  xdotool mousemove $((px + $3)) $((py + $4))
  xdotool mousemove $((px + $5)) $((py + $6))
  xdotool mouseup 1
}
# drag_to <x y w h> <what> <drag arguments>: the drag moves the window there. Qt drops a
# queued move when a later one is queued too, so under load the anchor move may be lost and
# the window not move at all; only such a drag is made again, up to four times.
drag_to() {
  local expected=$1 what=$2 attempt before
  shift 2
  for attempt in 1 2 3 4; do
    before=$(window_geometry "$WIN")
    drag "$@"
    wait_until 5 window_is "$expected" && return 0
    [[ $(window_geometry "$WIN") == "$before" ]] || break
  done
  fail "$what: window at $(window_geometry "$WIN"), expected $expected"
}

expect_geometry "651 35 128 462" "at start"

# By the picture, between the label and the help image.
drag_to "691 68 128 462" "drag by the picture" 37 10 2 2 42 35
# By the label "HSN".
drag_to "661 88 128 462" "drag by the label" 15 10 1 0 -29 20
# A press and release without a move leaves the window where it is; the next drag starts
# from there.
read -r x y w h < <(window_geometry "$WIN")
xdotool mousemove $((x + 37)) $((y + 10)) mousedown 1 mouseup 1
drag_to "671 93 128 462" "drag after a bare press" 37 10 3 3 13 8

# Roll up to the title bar and down again, in place.
click_title $((63 + 14))
expect_geometry "671 93 128 21" "roll up"
click_title $((63 + 4))
expect_geometry "671 93 128 462" "roll down"
# A double-click on the roll-up image rolls up once: the roll-down image that takes its
# place does not take the second press as a click. Had it rolled down again, the next
# click, on the roll-down image's spot, would roll up.
xdotool mousemove $((671 + 1 + 63 + 14)) $((93 + 1 + 9)) click --repeat 2 --delay 80 1
expect_geometry "671 93 128 21" "double-click on roll up"
click_title $((63 + 4))
expect_geometry "671 93 128 462" "roll down after the double-click"

if ((with_wm)); then
  # Minimise, restore by activation: as it was.
  click_title $((84 + 9))
  wait_until 10 map_state_is IsUnMapped || fail "minimise left the window mapped"
  xdotool windowactivate "$WIN"
  wait_until 10 map_state_is IsViewable || fail "activation did not restore the window"
  expect_geometry "671 93 128 462" "restored"
  # Rolled up, minimised and mapped again: still rolled up, and the roll-down image works.
  click_title $((63 + 14))
  expect_geometry "671 93 128 21" "roll up before minimising"
  click_title $((84 + 9))
  wait_until 10 map_state_is IsUnMapped || fail "minimise left the rolled-up window mapped"
  xdotool windowmap "$WIN"
  wait_until 10 map_state_is IsViewable || fail "mapping did not restore the window"
  expect_geometry "671 93 128 21" "restored rolled up"
  xprop -id "$WIN" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "no longer kept above"
  click_title $((63 + 4))
  expect_geometry "671 93 128 462" "roll down after restoring"
fi

# Help: the file beside the executable, by its URL, though the working folder is another.
click_title $((42 + 9))
help_url="file://$app/help.chm"
help_url=${help_url// /%20}
wait_until 10 opened_is "$help_url" || fail "help opened: $(opened_lines)"
# Without the file nothing is opened: the roll round trip after the click shows that the
# click has been handled.
rm "$app/help.chm"
click_title $((42 + 9))
click_title $((63 + 14))
expect_geometry "671 93 128 21" "roll up after the missing help"
click_title $((63 + 4))
expect_geometry "671 93 128 462" "roll down after the missing help"
[[ $(opened_lines) == "$help_url" ]] || fail "a missing help file was opened: $(opened_lines)"

# Exit by the exit image: the process ends with code 0.
click_title $((105 + 9))
expect_clean_exit exit
echo "PASS"
