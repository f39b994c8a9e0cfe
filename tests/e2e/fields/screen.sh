# Screen positions of the main window's body controls and clipboard checks, for the
# end-to-end tests of the value fields and the named colours. The window sits at 651, 35;
# the body panel Panel3 at 1, 21 inside it.
readonly BODY_X=$((651 + 1)) BODY_Y=$((35 + 21))

panel_x() { echo $((BODY_X + $1)); }
panel_y() { echo $((BODY_Y + $1)); }

# field_centre <frame-left> <frame-top> <width>: screen centre of the field in that frame.
field_centre() { echo $((BODY_X + $1 + 1 + $3 / 2)) $((BODY_Y + $2 + 1 + 6)); }

# windows_shown <n>: the program has n windows mapped (a pop-up menu is one of them).
windows_shown() { (($(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l) == $1)); }

# Puts a marker on the clipboard and the primary selection, so that a copy which does not
# happen cannot pass for one whose text was there already. Each xclip ends when the
# program takes its selection over.
clear_selections() {
  local sel
  for sel in clipboard primary; do
    printf 'nothing copied' | xclip -quiet -selection "$sel" >/dev/null 2>&1 &
    E2E_PIDS+=($!)
  done
  wait_until 5 clipboard_is "nothing copied"
  wait_until 5 primary_is "nothing copied"
}

# expect_copied <text> <what>: both the clipboard and the primary selection hold the text.
# The program takes the two selections one after the other, so each is waited for.
expect_copied() {
  wait_until 10 clipboard_is "$1" ||
    fail "$2: clipboard holds '$(xclip -o -selection clipboard 2>/dev/null)', not '$1'"
  wait_until 10 primary_is "$1" ||
    fail "$2: primary selection holds '$(xclip -o -selection primary 2>/dev/null)'"
}

# copy_field <frame-left> <frame-top> <width>: click the field and press F6.
copy_field() {
  local x y
  read -r x y < <(field_centre "$1" "$2" "$3")
  xdotool mousemove "$x" "$y" click 1
  clear_selections
  xdotool key F6
}

# no_sanitizer_report <log>: the program's output holds no sanitizer finding.
no_sanitizer_report() {
  ! grep -E "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$1" ||
    fail "sanitizer finding, see above"
}
