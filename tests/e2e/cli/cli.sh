set -euo pipefail
# The command line on the real program: --version, --help and mistakes with no display at
# all; --pick on Xvfb + openbox printing each form for known pattern pixels, Escape, a click
# on the panel, and --copy still pasteable after the program has ended.
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/picking/picking_lib.sh"

# --- No display: nothing of the toolkit starts.
out=$(mktemp -d)
trap 'rm -rf "$out"; e2e_cleanup' EXIT
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$HUESNAP_BIN" "$@"; }
rc=0
no_display --version >"$out/stdout" 2>"$out/stderr" || rc=$?
[[ $rc -eq 0 && $(cat "$out/stdout") == "Huesnap 1.1" && ! -s $out/stderr ]] ||
  fail "--version: exit $rc, printed '$(cat "$out/stdout")' '$(cat "$out/stderr")'"
rc=0
no_display --help >"$out/stdout" 2>"$out/stderr" || rc=$?
[[ $rc -eq 0 ]] || fail "--help: exit $rc: $(cat "$out/stderr")"
for option in --pick --format --copy --help --version; do
  grep -q -- "$option" "$out/stdout" || fail "--help does not name $option"
done
for args in "--bogus" "--pick --format hex" "--copy" "extra"; do
  rc=0
  # shellcheck disable=SC2086
  no_display $args >"$out/stdout" 2>"$out/stderr" || rc=$?
  [[ $rc -ne 0 ]] || fail "'$args' exited 0"
  [[ ! -s $out/stdout ]] || fail "'$args' printed '$(cat "$out/stdout")' on stdout"
  [[ $(wc -l <"$out/stderr") -eq 2 ]] && grep -q -- "--help" "$out/stderr" ||
    fail "'$args': expected a message and the hint, got '$(cat "$out/stderr")'"
done

# --- Picking from a script.
huesnap_start_x
start_pattern
FULL="0 0 1920 1080"
E2E_LOG=$HUESNAP_X_DIR/program.log

# start_pick <args...>: runs the program with --pick and the arguments, its standard output
# in $out/picked, and waits until the frozen screen covers the screen.
start_pick() {
  "$HUESNAP_BIN" --pick "$@" </dev/null >"$out/picked" 2>>"$E2E_LOG" &
  APP_PID=$!
  E2E_PIDS=("$APP_PID")
  wait_for_main_window
  expect_window "$FULL" "--pick $*"
  # The frozen pattern is painted once its pixels show at a spot away from the panel.
  wait_until 10 pixel_is 1500 900 "$(pattern_rgb 1500 900)" || fail "frozen screen not painted"
}

# hex <r,g,b> <form>: the colour in one of the programming-language forms.
hex() {
  local r g b
  IFS=, read -r r g b <<<"$1"
  case $2 in
    delphi) printf '$00%02X%02X%02X' "$b" "$g" "$r" ;;
    cpp) printf '0x%02X%02X%02X' "$b" "$g" "$r" ;;
    vb) printf '&H00%02X%02X%02X&' "$b" "$g" "$r" ;;
  esac
}

# A click at each pixel prints the form asked for; (200, 100) is 200,100,0: H 8 %, S 100 %, L 39 %.
for case in "html 300 200" "delphi 256 10" "cpp 1919 1079" "vb 0 0" "rgb 1000 512" "hsl 200 100" \
  "default 650 40"; do
  read -r form x y <<<"$case"
  case $form in
    html | default) want=$(pattern_html "$x" "$y") ;;
    rgb) want=$(pattern_rgb "$x" "$y") ;;
    hsl) want="8,100,39" ;;
    *) want=$(hex "$(pattern_rgb "$x" "$y")" "$form") ;;
  esac
  if [[ $form == default ]]; then start_pick; else start_pick --format "$form"; fi
  xdotool mousemove "$x" "$y" click 1
  expect_exit 0 "a click with --format $form"
  [[ $(cat "$out/picked") == "$want" ]] || fail "$form at $x,$y printed '$(cat "$out/picked")', expected '$want'"
  [[ $(wc -l <"$out/picked") -eq 1 ]] || fail "$form: not one line"
done

# Nothing is left on the clipboard by a run without --copy.
echo "before" | xclip -selection clipboard -i
wait_until 10 clipboard_is before || fail "xclip did not set the clipboard"

# Escape: nothing printed, exit 1.
start_pick
xdotool mousemove 300 200
xdotool windowactivate --sync "$WIN" key Escape
expect_exit 1 "Escape"
[[ ! -s $out/picked ]] || fail "Escape printed '$(cat "$out/picked")'"

# A click on the panel (on the swatch) is no pick: the run goes on until a click on the
# screen or Escape.
start_pick --format rgb
xdotool mousemove 700 120 click 1
xdotool mousemove 300 200
# Had the click ended the run, it would have printed and ended with 0.
xdotool windowactivate --sync "$WIN" key Escape
expect_exit 1 "Escape after a click on the panel"
[[ ! -s $out/picked ]] || fail "printed '$(cat "$out/picked")' after a click on the panel"
clipboard_is before || fail "a run without --copy changed the clipboard to '$(clipboard)'"

# --copy: the text on the clipboard and the primary selection, after the program has ended.
start_pick --format rgb --copy
xdotool mousemove 1234 567 click 1
expect_exit 0 "a click with --copy"
want=$(pattern_rgb 1234 567)
[[ $(cat "$out/picked") == "$want" ]] || fail "--copy printed '$(cat "$out/picked")'"
wait_until 10 clipboard_is "$want" || fail "clipboard after the run: '$(clipboard)', expected '$want'"
wait_until 10 primary_is "$want" || fail "primary after the run: '$(primary)', expected '$want'"
echo "PASS"
