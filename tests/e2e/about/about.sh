set -euo pipefail
# The About box of the real program under openbox: opened by the About button, centred on
# the screen, above the always-on-top main window, which it blocks; Escape and other keys
# leave it open, its links go to the desktop's opener, and Enter, OK and the close image
# close it. Each showing is a new box.
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/opener.sh"
huesnap_start_x
install_fake_opener
start_program
wait_for_main_window
read -r mx my mw mh < <(window_geometry "$WIN")
[[ "$mx $my $mw $mh" == "651 35 128 462" ]] || fail "main window at $mx,$my size ${mw}x$mh"

about_window() { xdotool search --onlyvisible --name '^About$' 2>/dev/null | head -n1; }
no_about_window() { [[ -z $(about_window) ]]; }
focus_is() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }

# open_about: clicks the About button (15, 378 in the body panel at 1, 21) and waits for the
# box; sets ABOUT and checks where it is and how it is stacked.
open_about() {
  xdotool mousemove $((mx + 1 + 15 + 48)) $((my + 21 + 378 + 12)) click 1
  wait_until 20 about_window || fail "About box never mapped"
  ABOUT=$(about_window)
  local geometry
  geometry=$(window_geometry "$ABOUT")
  # Centred on the 1920 × 1080 screen.
  [[ $geometry == "763 425 393 230" ]] || fail "About box at $geometry"
  xprop -id "$ABOUT" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$WIN")" ||
    fail "About box is not transient for the main window"
  if xprop -id "$ABOUT" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; then
    fail "About box is itself kept on top"
  fi
  # Where the two overlap, the box's title bar (gradient row 8) shows, not the main window.
  wait_until 10 pixel_is 770 $((425 + 1 + 8)) 16,128,208 ||
    fail "About box is not above the main window: $(pixel_at 770 434)"
  wait_until 10 focus_is "$ABOUT" || fail "About box has not the focus"
}
about_click() { xdotool mousemove $((763 + $1)) $((425 + $2)) click 1; }
wait_closed() { wait_until 10 no_about_window || fail "About box still open after $1"; }

web_url="http://www.huesnap.example/product/hsn/index.htm"
mail_url="mailto:support@huesnap.example"

open_about
# Escape and other keys do nothing; the link clicks after them are the proof that the box
# was still there to take them.
xdotool key Escape space a Tab
about_click $((1 + 160 + 10)) $((21 + 80 + 6))
wait_until 10 opened_is "$web_url" || fail "web link opened: $(opened_lines)"
about_click $((1 + 160 + 10)) $((21 + 99 + 6))
wait_until 10 opened_is "$web_url" "$mail_url" || fail "mail link opened: $(opened_lines)"
[[ $(about_window) == "$ABOUT" ]] || fail "a link closed the box"
# The main window is blocked: its roll-up image does nothing.
xdotool mousemove $((mx + 1 + 63 + 9)) $((my + 1 + 9)) click 1
xdotool key Return
wait_closed Enter
[[ $(window_geometry "$WIN") == "651 35 128 462" ]] || fail "the blocked main window rolled up"

# A fresh box, centred again, closed by OK.
open_about
about_click $((1 + 217 + 48)) $((21 + 162 + 12))
wait_closed OK

# And by the close image.
open_about
about_click $((1 + 370 + 9)) $((1 + 9))
wait_closed "the close image"

# The main window works as before.
xdotool mousemove $((mx + 1 + 63 + 9)) $((my + 1 + 9)) click 1
wait_until 10 bash -c "[[ \$(xwininfo -id $WIN | awk '/Height:/{print \$2}') == 21 ]]" ||
  fail "main window does not roll up after the box closed"

xdotool mousemove $((mx + 1 + 105 + 9)) $((my + 1 + 9)) click 1
expect_clean_exit exit
echo "PASS"
