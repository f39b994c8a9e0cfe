set -euo pipefail
# The named-colours file beside a copy of the real program: each broken or locked file makes
# one error box with the exact message come up before the main window is mapped; Enter
# closes it and the window appears, with the entries read before the problem. Readers may
# share the file, writers holding a lock keep the program out, and once started the program
# holds no lock.
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/fields/screen.sh"
source "$HUESNAP_E2E/opener.sh"
huesnap_start_x

good_lines=(00FFFF 000000 0000FF FF00FF 808080 008000 00FF00 800000
  000080 808000 800080 FF0000 C0C0C0 008080 FFFFFF FFFF00)

# The program's windows that are mapped, one "id type" per line.
program_windows() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
    if xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG; then
      echo "$w dialog"
    else
      echo "$w other"
    fi
  done
}
error_box() { program_windows | awk '$2 == "dialog" {print $1; exit}' | grep .; }
main_mapped() { program_windows | awk '$2 == "other"' | grep -q .; }

# run_in <dir>: starts the copy of the program in dir.
run_in() {
  cp "$HUESNAP_BIN" "$1/huesnap"
  E2E_LOG="$1/program.log"
  start_program "$1"
}

# expect_box <message>: the box is up before the main window, its text as the box's own
# Ctrl+C copies it; Enter closes it and then the main window maps.
expect_box() {
  local box expected
  wait_until 30 error_box || fail "no error box for: $1"
  box=$(error_box)
  ! main_mapped || fail "main window mapped while the box is up"
  [[ $(xprop -id "$box" WM_NAME) == 'WM_NAME(STRING) = "Huesnap 1.1"' ]] ||
    fail "box caption: $(xprop -id "$box" WM_NAME)"
  xdotool windowactivate --sync "$box" 2>/dev/null || true
  clear_selections
  xdotool key ctrl+c
  local rule=---------------------------
  expected=$(printf '%s\n' "$rule" "Huesnap 1.1" "$rule" "$1" "$rule" "OK   " "$rule")
  wait_until 10 clipboard_is "$expected" ||
    fail "box text: $(xclip -o -selection clipboard 2>/dev/null)"
  ! main_mapped || fail "main window mapped while the box is up"
  xdotool key Return
  wait_until 30 main_mapped || fail "main window never mapped after the box"
  ! error_box >/dev/null || fail "a second box came up"
  WIN=$(program_windows | awk '$2 == "other" {print $1; exit}')
  xdotool windowactivate --sync "$WIN" 2>/dev/null || true
}

# expect_no_box <what>: the main window maps with no box before it; it is then activated.
expect_no_box() {
  wait_until 30 main_mapped || fail "main window never mapped"
  ! error_box >/dev/null || fail "a box came up for $1"
  WIN=$(program_windows | awk '$2 == "other" {print $1; exit}')
  xdotool windowactivate --sync "$WIN" 2>/dev/null || true
}

stop_program() {
  kill "$APP_PID"
  wait "$APP_PID" 2>/dev/null || true
  E2E_PIDS=("${E2E_PIDS[@]/$APP_PID/}")
  no_sanitizer_report "$E2E_LOG"
}

# choose_item <index>: steps the closed list from nothing selected to item index.
choose_item() {
  xdotool mousemove "$(panel_x 50)" "$(panel_y 231)" click 1
  for _ in $(seq $(($1 + 1))); do xdotool key Down; done
}

# hold_lock <kind> <file> <ready-file>: a writer holding an exclusive lock on the file, or
# (kind "open") holding it open for writing without any lock, as an editor saving in place.
hold_lock() {
  case $1 in
    open) bash -c 'exec 9>>"$1"; : >"$2"; exec sleep 300' _ "$2" "$3" & ;;
    flock) bash -c 'exec 9>>"$1"; flock -x 9; : >"$2"; exec sleep 300' _ "$2" "$3" & ;;
    lockf) python3 -c 'import fcntl, sys, time
f = open(sys.argv[1], "a"); fcntl.lockf(f, fcntl.LOCK_EX); open(sys.argv[2], "w").close()
time.sleep(300)' "$2" "$3" & ;;
  esac
  LOCKER=$!
  E2E_PIDS+=("$LOCKER")
  wait_until 10 test -e "$3" || fail "could not take the $1 lock"
}

case_dir() { CASE=$(mktemp -d "$HUESNAP_X_DIR/case.XXXXXX"); }

# 1. Ten good lines: the list-index message without a full stop, entries 0 to 9 loaded.
case_dir
printf '%s\r\n' "${good_lines[@]:0:10}" >"$CASE/color16.txt"
run_in "$CASE"
expect_box "List index out of bounds (10)"
choose_item 9
copy_field 50 246 60 && expect_copied "#808000" "olive, line 10, was loaded"
xdotool mousemove "$(panel_x 50)" "$(panel_y 231)" click 1
xdotool key Down Down
copy_field 50 246 60 && expect_copied "#000000" "red, line 12, stays black"
stop_program

# 2. No file: the message names its full path.
case_dir
run_in "$CASE"
expect_box "Cannot open file $CASE/color16.txt."
stop_program

# 3. A blank before line 3's digits.
case_dir
printf '%s\n' 00FFFF 000000 " 1074C0" "${good_lines[@]:3}" >"$CASE/color16.txt"
run_in "$CASE"
expect_box "'\$ 1' is not a valid integer value."
stop_program

# 4. A writer holding either kind of lock keeps the program out; so does one that holds the
#    file open for writing without a lock (the program's own file: it may take a read lease).
for kind in flock lockf open; do
  case_dir
  printf '%s\n' "${good_lines[@]}" >"$CASE/color16.txt"
  hold_lock "$kind" "$CASE/color16.txt" "$CASE/locked"
  run_in "$CASE"
  expect_box "Cannot open file $CASE/color16.txt."
  stop_program
  kill "$LOCKER"
done

# 5. Another reader's shared lock does not; the file is read, red shows FF0000, and the
#    running program keeps no lock of its own.
case_dir
printf '%s\n' "${good_lines[@]}" >"$CASE/color16.txt"
bash -c 'exec 9<"$1"; flock -s 9; : >"$2"; exec sleep 300' _ "$CASE/color16.txt" "$CASE/shared" &
READER=$!
E2E_PIDS+=("$READER")
wait_until 10 test -e "$CASE/shared" || fail "could not take the shared lock"
run_in "$CASE"
expect_no_box "a shared file"
choose_item 11
copy_field 50 246 60 && expect_copied "#FF0000" "red, line 12"
# The reader's lock goes only once it has died, so wait for that first.
kill "$READER"
wait "$READER" 2>/dev/null || true
wait_until 10 flock -x -n "$CASE/color16.txt" true || fail "the running program still locks the file"
stop_program
# 6. A folder whose name is no UTF-8 text: the file beside the program is found by the
#    folder's bytes and read, not one of another folder, and so is the help beside it; when
#    the colour file is missing, the message names the folder as near as text can (U+FFFD
#    for the byte).
CASE="$HUESNAP_X_DIR/caf"$'\xe9'
mkdir "$CASE"
: >"$CASE/help.html"
install_fake_opener
printf '%s\n' "${good_lines[@]:0:11}" 00FF01 "${good_lines[@]:12}" >"$CASE/color16.txt"
printf '%s\n' "${good_lines[@]}" >"$HUESNAP_X_DIR/color16.txt"
cd "$HUESNAP_X_DIR"  # a good file in the working folder is not the one beside the program
run_in "$CASE"
expect_no_box "the file beside the program"
choose_item 11
copy_field 50 246 60 && expect_copied "#00FF01" "red, line 12 of the file beside the program"
xdotool mousemove $((651 + 1 + 42 + 9)) $((35 + 1 + 9)) click 1  # the help image
wait_until 10 opened_is "file://$HUESNAP_X_DIR/caf%E9/help.html" || fail "help opened: $(opened_lines)"
stop_program
rm "$CASE/color16.txt"
run_in "$CASE"
expect_box "Cannot open file $HUESNAP_X_DIR/caf"$'\xef\xbf\xbd'"/color16.txt."
stop_program
echo "PASS"
