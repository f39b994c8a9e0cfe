set -euo pipefail
# The value fields on a real X server: a click on a field and F6, the Copy button or a
# double-click put exactly the field's text on the clipboard and the primary selection; the
# selection is drawn only while the field has the focus; the named colour list shows the
# values of its line, chosen with the keys or with the mouse in the dropped-down list.
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/fields/screen.sh"
huesnap_start_x
E2E_LOG="$HUESNAP_X_DIR/program.log"
start_program
wait_for_main_window
xdotool windowactivate --sync "$WIN" 2>/dev/null || true

# name frame-left frame-top width text-at-start
fields=(
  "cR 29 155 25 16" "cG 29 171 25 116" "cB 29 187 25 192"
  "cH 78 155 22 57" "cS 78 171 22 85" "cL 78 187 22 41"
  "cHTML 50 246 60 #1074C0" "cDelphi 50 265 60 \$00C07410"
  "cVC 39 284 71 0xC07410" "cVB 34 303 76 &H00C07410&"
)

# Before any click F6 copies cR.
clear_selections
xdotool key F6
expect_copied "16" "F6 at start"

for row in "${fields[@]}"; do
  read -r name left top width text <<<"$row"
  read -r x y < <(field_centre "$left" "$top" "$width")
  copy_field "$left" "$top" "$width"
  expect_copied "$text" "F6 after a click on $name"
done

# A double-click copies at once, wherever in the text it lands.
read -r x y < <(field_centre 34 303 76)
clear_selections
xdotool mousemove $((x + 20)) "$y" click --repeat 2 --delay 60 1
expect_copied "&H00C07410&" "double-click on cVB"

# The Copy button copies the current field; the focus stays on it, its text highlighted.
read -r x y < <(field_centre 50 246 60)
xdotool mousemove "$x" "$y" click 1
clear_selections
xdotool mousemove "$(panel_x 63)" "$(panel_y 363)" click 1
expect_copied "#1074C0" "Copy button after a click on cHTML"
sel_x=$(panel_x $((50 + 1 + 1))) sel_y=$(panel_y $((246 + 1 + 1)))
wait_until 5 pixel_is "$sel_x" "$sel_y" 0,120,215 || fail "cHTML selection not drawn: $(pixel_at "$sel_x" "$sel_y")"

# A right click opens the field's own menu and changes nothing; Escape closes it.
read -r x y < <(field_centre 29 187 25)
xdotool mousemove "$x" "$y" click 3
wait_until 10 windows_shown 2 || fail "no menu on a right click"
xdotool key Escape
wait_until 10 windows_shown 1 || fail "the menu did not close on Escape"
# The focus moves to the list: the selection of cHTML stays but is no longer drawn.
xdotool mousemove "$(panel_x 50)" "$(panel_y 231)" click 1
wait_until 5 pixel_is "$sel_x" "$sel_y" 255,255,255 || fail "hidden selection drawn: $(pixel_at "$sel_x" "$sel_y")"
clear_selections
xdotool key F6
expect_copied "#1074C0" "F6 with the focus in the list"

# "red" by the arrow keys in the closed list: line 12 of the shipped file, FF0000.
for _ in $(seq 12); do xdotool key Down; done
clear_selections
xdotool key F6
expect_copied "#FF0000" "the list stepped to red"
copy_field 29 155 25 && expect_copied "255" "cR of red"
copy_field 29 171 25 && expect_copied "0" "cG of red"
copy_field 29 187 25 && expect_copied "0" "cB of red"

# "olive" clicked in the dropped-down list: line 10, 808000.
xdotool mousemove "$(panel_x 106)" "$(panel_y 231)" click 1
popup=""
find_popup() { popup=$(xdotool search --onlyvisible --class huesnap 2>/dev/null | while read -r w; do
  [[ $w != "$WIN" ]] && echo "$w"; done | head -n1); [[ -n $popup ]]; }
wait_until 10 find_popup || fail "the list did not drop down"
read -r px py pw ph < <(window_geometry "$popup")
item_height=$(((ph - 2) / 10))
# The list opens scrolled to show red; Home goes back to its first item.
xdotool key Home
xdotool mousemove $((px + pw / 3)) $((py + 1 + 9 * item_height + item_height / 2)) click 1
wait_until 10 bash -c "! xwininfo -id $popup 2>/dev/null | grep -q IsViewable" || fail "list still open"
copy_field 50 246 60 && expect_copied "#808000" "olive from the dropped list"

# Picking mode leaves F6 and the Copy button live, and a click on a field makes it current
# without ending picking mode. The panel stays where it was.
maximised() { [[ $(window_geometry "$WIN") == "0 0 1920 1080" ]]; }
xdotool key F5
wait_until 10 maximised || fail "F5 did not start picking: $(window_geometry "$WIN")"
copy_field 29 171 25 && expect_copied "128" "cG of olive in picking mode"
maximised || fail "a click on a field ended picking mode"
copy_field 29 187 25
clear_selections
xdotool mousemove "$(panel_x 63)" "$(panel_y 363)" click 1
expect_copied "0" "Copy button in picking mode"
maximised || fail "the Copy button ended picking mode"
xdotool mousemove 100 900 click 1
wait_until 10 bash -c "[[ \$(xwininfo -id $WIN | awk '/Width:/{print \$2}') == 128 ]]" ||
  fail "a click on the surface did not end picking"

# Closing ends the program normally.
xdotool key --clearmodifiers alt+F4
wait_until 20 bash -c "! kill -0 $APP_PID" || fail "program did not end"
rc=0
wait "$APP_PID" || rc=$?
E2E_PIDS=()
[[ $rc -eq 0 ]] || fail "exit code $rc"
no_sanitizer_report "$E2E_LOG"
echo "PASS"
