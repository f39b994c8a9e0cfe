# Helpers of the tests of the copy that outlives the program; sourced after lib.sh and
# fields/screen.sh. HUESNAP_SELECTION_TOOL is tests/e2e/clipboard/SelectionTool.cpp.

# owner_pid <selection>: the process that owns the selection, by its window's _NET_WM_PID.
owner_pid() { "$HUESNAP_SELECTION_TOOL" owner-pid "$1" 2>/dev/null; }
owner_is() { [[ $(owner_pid "$1") == "$2" ]]; }

# runs <pid>: the process exists and has not ended (an ended one nobody reaps is a zombie).
runs() { [[ -r /proc/$1/stat ]] && [[ $(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) != Z ]]; }
has_ended() { ! runs "$1"; }

# copy_and_exit <frame-left> <frame-top> <width> <text>: a run of the program that copies the
# field by a double-click and is closed by its exit image.
copy_and_exit() {
  start_program
  wait_for_main_window
  local x y
  read -r x y < <(field_centre "$1" "$2" "$3")
  xdotool mousemove "$x" "$y" click --repeat 2 --delay 60 1
  expect_copied "$4" "double-click before closing"
  exit_program
}

exit_program() {
  xdotool mousemove $((651 + 1 + 105 + 9)) $((35 + 1 + 9)) click 1
  expect_clean_exit exit
}

# expect_kept <text>: the clipboard and the primary selection still hold the text.
expect_kept() {
  wait_until 10 clipboard_is "$1" || fail "clipboard after exit: '$(xclip -o -selection clipboard 2>/dev/null)'"
  wait_until 10 primary_is "$1" || fail "primary after exit: '$(xclip -o -selection primary 2>/dev/null)'"
}
