set -euo pipefail
# The Windows package run under wine on the tier's X display, straight from its unpacked zip
# (no DLL path of the build: the folder must hold all it needs). The window opens at its
# place; F5 picking reads the exact colours of a pattern on the screen, F6 puts them on the X
# clipboard, a left click ends picking; the About box opens and Enter closes it; the exit
# image ends the program with code 0; a broken color16.txt brings the exact error message.
# Texts are read through the clipboard; only the labels' fit is read from the pixels.
# Set by ctest: HUESNAP_ZIP (the package), HUESNAP_WINE, HUESNAP_ROOT, HUESNAP_E2E.
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/picking/picking_lib.sh"
source "$HUESNAP_ROOT/tests/wine/lib/wine_lib.sh"
unset QT_QPA_PLATFORM WINEPATH
[[ -n ${DISPLAY:-} && -n ${WINEPREFIX:-} ]] ||
  fail "run through scripts/windows, which gives the tests an X display and a wine prefix"
export WINEDEBUG=-all
HUESNAP_X_DIR=$(mktemp -d)  # this test's files

cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do stop_pid "$pid"; done
  rm -rf "$HUESNAP_X_DIR"
}
trap cleanup EXIT
NORMAL="651 35 128 462"
FULL="0 0 1920 1080"
[[ $(xdpyinfo | awk '/dimensions:/{print $2}') == 1920x1080 ]] || fail "the display is not 1920x1080"

# run_exe <folder>: starts its huesnap.exe under wine from another working folder.
run_exe() {
  E2E_LOG="$HUESNAP_X_DIR/program.log"
  (cd "$HUESNAP_X_DIR" && exec "$HUESNAP_WINE" "$1/huesnap.exe" </dev/null >>"$E2E_LOG" 2>&1) &
  APP_PID=$!
  E2E_PIDS+=("$APP_PID")
}

# The program's mapped X windows named like the application.
titled_windows() {
  xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Huesnap 1\.1$' 2>/dev/null || true
}
main_of_size() {
  local w
  for w in $(titled_windows); do
    read -r _ _ width height < <(window_geometry "$w")
    if [[ "$width $height" == "128 462" || "$width $height" == "1920 1080" ]]; then
      echo "$w"
      return 0
    fi
  done
  return 1
}
error_box() {
  local w
  for w in $(titled_windows); do
    read -r _ _ width height < <(window_geometry "$w")
    [[ "$width $height" != "128 462" ]] && { echo "$w"; return 0; }
  done
  return 1
}
# The clipboard as the X side sees it; bounded, as a busy owner would leave xclip waiting.
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }

# copy_shows <text> <tries>: F6 until <text> is on the clipboard. Under wine the key and the
# pointer moves reach the program by different roads, and a key right after a move often
# overtakes it: F6 is pressed again until the copy shows the move.
copy_shows() {
  local i
  for ((i = 0; i < $2; i++)); do
    xdotool key F6
    wait_until 2 clipboard_is "$1" && return 0
  done
  return 1
}
# copied_is <text> <what>
copied_is() { copy_shows "$1" 10 || fail "$2: copied '$(clipboard)', expected '$1'"; }
# move_and_copy <x> <y> <text> <what>
move_and_copy() {
  xdotool mousemove "$1" "$2"
  copied_is "$3" "$4"
}
focus_is() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }
# activate <window>: gives it the keyboard and waits until it has it.
activate() {
  xdotool windowactivate "$1" 2>/dev/null || true
  wait_until 10 focus_is "$1" || fail "window $1 never got the keyboard focus"
}

# --- The pattern as the root window's picture: every pixel a colour of its own.
show_root_pattern "$HUESNAP_X_DIR/pattern.ppm"
wait_until 30 pixel_is 300 200 "$(pattern_rgb 300 200)" || fail "pattern not on the screen"

# --- Start-up, picking and copying.
case_dir=$(mktemp -d "$HUESNAP_X_DIR/case.XXXXXX")
app=$(unpack "$case_dir")

# The command line: a window program still prints to where its output is sent.
version=$("$HUESNAP_WINE" "$app/huesnap.exe" --version </dev/null 2>/dev/null | tr -d '\r')
[[ $version == "Huesnap 1.1" ]] || fail "--version printed '$version'"
rc=0
"$HUESNAP_WINE" "$app/huesnap.exe" --bogus </dev/null >/dev/null 2>"$HUESNAP_X_DIR/refused" || rc=$?
[[ $rc -eq 2 ]] && grep -q bogus "$HUESNAP_X_DIR/refused" ||
  fail "--bogus: exit $rc, said '$(cat "$HUESNAP_X_DIR/refused")'"

begin=$SECONDS
run_exe "$app"
wait_until 60 main_of_size || fail "main window never mapped"
WIN=$(main_of_size)
expect_window "$NORMAL" "at start"
echo "main window up in $((SECONDS - begin)) s"
activate "$WIN"

# The labels in the classic face's 8-point size, every letter inside the label as laid out.
labels_shown() {
  import -window root "$HUESNAP_X_DIR/labels.png" &&
    python3 "$HUESNAP_ROOT/tests/wine/lib/labels.py" "$HUESNAP_X_DIR/labels.png" 651 35 96 \
      >"$HUESNAP_X_DIR/labels" 2>&1
}
wait_until 20 labels_shown || fail "labels at 96 dpi: $(cat "$HUESNAP_X_DIR/labels")"
cat "$HUESNAP_X_DIR/labels"

xdotool key F5
expect_window "$FULL" "after F5"
# cR is the current field at first. Under wine the first motion after the window has grown
# under a still pointer is sometimes not delivered: the pointer wiggles until one is.
entered=0
for ((i = 0; i < 10 && !entered; i++)); do
  xdotool mousemove $((300 + i % 2)) 200
  copy_shows $((44 + i % 2)) 3 && entered=1
done
((entered)) || fail "moves over the surface show no colour: copied '$(clipboard)'"
move_and_copy 300 200 44 "red at 300,200"
# A click on cHTML makes it current and leaves picking on.
xdotool mousemove 733 309 click 1
move_and_copy 300 201 "$(pattern_html 300 201)" "HTML at 300,201"
expect_window "$FULL" "after a click on a value field"
# Either side of colour edges, at the corners and beside the panel.
for xy in "255 10" "256 10" "1000 511" "1000 512" "0 0" "1919 1079" "650 40" "779 40" "1234 567"; do
  read -r x y <<<"$xy"
  move_and_copy "$x" "$y" "$(pattern_html "$x" "$y")" "pixel $x,$y"
done
# A left click ends picking with the last colour kept; a later move reads nothing, as the
# click on cR after it shows (pointer events keep their order).
xdotool mousemove 1500 900 click 1
expect_window "$NORMAL" "after the end click"
copied_is "$(pattern_html 1500 900)" "after the end click"
xdotool mousemove 100 100 mousemove 695 219 click 1
copied_is $((1500 & 255)) "red after a move once picking has ended"

# --- The About box: opened by its button, closed by Enter.
about_window() { xdotool search --all --onlyvisible --pid "$APP_PID" --name '^About$' 2>/dev/null | head -n1; }
no_about_window() { [[ -z $(about_window) ]]; }
xdotool mousemove $((651 + 1 + 15 + 48)) $((35 + 21 + 378 + 12)) click 1
wait_until 20 about_window || fail "About box never mapped"
ABOUT=$(about_window)
wait_until 10 focus_is "$ABOUT" || fail "About box has not the focus"
xdotool key Return
wait_until 10 no_about_window || fail "About box still open after Enter"

# --- The exit image ends the program with code 0.
activate "$WIN"
xdotool mousemove $((651 + 1 + 105 + 9)) $((35 + 1 + 9)) click 1
expect_clean_exit exit

# --- A broken color16.txt: ten good lines. The box comes before the main window, with the
# exact message as its Ctrl+C copies it; Enter closes it and the window comes up.
case_dir=$(mktemp -d "$HUESNAP_X_DIR/case.XXXXXX")
app=$(unpack "$case_dir")
printf '%s\r\n' 00FFFF 000000 0000FF FF00FF 808080 008000 00FF00 800000 000080 808000 \
  >"$app/color16.txt"
run_exe "$app"
wait_until 60 error_box || fail "no error box for a ten-line color16.txt"
box=$(error_box)
! main_of_size >/dev/null || fail "main window mapped while the box is up"
activate "$box"
rule=---------------------------
expected=$(printf '%s\n' "$rule" "Huesnap 1.1" "$rule" "List index out of bounds (10)" "$rule" "OK   " "$rule")
printf '' | timeout 5 xclip -selection clipboard
xdotool key ctrl+c
wait_until 10 clipboard_is "$expected" || fail "box text: $(clipboard)"
xdotool key Return
wait_until 30 main_of_size || fail "main window never mapped after the box"
stop_pid "$APP_PID"
E2E_PIDS=()
echo "PASS"
