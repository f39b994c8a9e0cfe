set -euo pipefail
# The Windows package under wine with the desktop scaled to 150 % and 200 % (LogPixels 144 and
# 192), on a display of its own and a wine prefix of its own, since the scale is the prefix's
# and the server's. The screen shows a pattern whose every device pixel has a colour of its
# own: hovering takes every device pixel (odd ones, every third, the last column and row),
# and a click in the magnifier takes the pixel it shows under the pointer; the labels show
# their whole text in a sans serif. It is started as from a Wayland desktop, whose variables
# wine passes on.
# Set by ctest: HUESNAP_ZIP, HUESNAP_WINE, HUESNAP_ROOT, HUESNAP_E2E.
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/picking/picking_lib.sh"
source "$HUESNAP_ROOT/tests/wine/lib/wine_lib.sh"
unset QT_QPA_PLATFORM WINEPATH
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineserver=/usr/lib/wine/wineserver64
wine_bin=$HUESNAP_WINE

# The prefix's server ends with every program it serves.
stop_wine() {
  [[ -n ${WINEPREFIX:-} && -d $WINEPREFIX ]] || return 0
  "$wineserver" --kill 2>/dev/null || true
  timeout 20 "$wineserver" --wait 2>/dev/null || true
}
test_dir=$(mktemp -d)
cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do stop_pid "$pid"; done
  stop_wine
  huesnap_stop_x
  rm -rf "$test_dir"
}
trap cleanup EXIT
huesnap_start_x
export WINEPREFIX=$test_dir/prefix
"$wine_bin" wineboot --init >"$test_dir/wineboot.log" 2>&1 || { cat "$test_dir/wineboot.log" >&2; exit 1; }
# The fonts Windows has at these scales: the bitmap face's sizes for large screens, which
# the system lists there, and the scalable face it puts in the bitmap face's place.
for font in sserife.fon sseriff.fon tahoma.ttf tahomabd.ttf; do
  cp "/usr/share/wine/fonts/$font" "$WINEPREFIX/drive_c/windows/Fonts/"
done
app=$(unpack "$test_dir")

show_root_pattern "$test_dir/pattern.ppm"
wait_until 30 pixel_is 301 201 "$(pattern_rgb 301 201)" || fail "pattern not on the screen"

clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }
# Under wine a key right after a move may overtake it: F6 again until the copy shows <text>.
copied_is() {
  local i
  for ((i = 0; i < 10; i++)); do
    xdotool key F6
    wait_until 2 clipboard_is "$1" && return 0
  done
  fail "$2: copied '$(clipboard)', expected '$1'"
}
focus_is() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }
main_of_size() {
  local w
  for w in $(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Huesnap 1\.1$' 2>/dev/null); do
    read -r _ _ width height < <(window_geometry "$w")
    [[ "$width $height" == "$1" ]] && { echo "$w"; return 0; }
  done
  return 1
}
# device <logical> <scale>: the device length of a logical one, rounded as the system does.
device() { python3 -c "import sys; print(int($1 * $2 + 0.5))"; }
html_of() { IFS=, read -r r g b <<<"$1"; printf '#%02X%02X%02X\n' "$r" "$g" "$b"; }

for dpi in 144 192; do
  scale=$(python3 -c "print($dpi / 96)")
  "$wine_bin" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    >/dev/null 2>&1 || fail "LogPixels not set"
  # The scale is read when the server starts.
  stop_wine
  E2E_LOG=$test_dir/program-$dpi.log
  (cd "$test_dir" && XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0 \
    exec "$wine_bin" "$app/huesnap.exe" </dev/null >>"$E2E_LOG" 2>&1) &
  APP_PID=$!
  E2E_PIDS=("$APP_PID")
  normal="$(device 128 "$scale") $(device 462 "$scale")"
  wait_until 60 main_of_size "$normal" || fail "$dpi dpi: no $normal window (a Wayland session's variables set)"
  WIN=$(main_of_size "$normal")
  read -r wx wy _ _ < <(window_geometry "$WIN")
  # A scalable sans serif for the labels, each text inside its label.
  labels_shown() {
    import -window root "$test_dir/labels.png" &&
      python3 "$HUESNAP_ROOT/tests/wine/lib/labels.py" "$test_dir/labels.png" "$wx" "$wy" "$dpi" \
        >"$test_dir/labels" 2>&1
  }
  wait_until 20 labels_shown || fail "labels at $dpi dpi: $(cat "$test_dir/labels")"
  cat "$test_dir/labels"
  xdotool windowactivate "$WIN" 2>/dev/null || true
  wait_until 10 focus_is "$WIN" || fail "$dpi dpi: the window never got the keyboard focus"
  # Factor 1: nearly every pixel of the magnifier's picture stands for a screen pixel of its own.
  xdotool mousemove "$((wx + $(device 106 "$scale")))" "$((wy + $(device 144 "$scale")))" click 1
  xdotool key F5
  expect_window "0 0 1920 1080" "$dpi dpi: after F5"
  # The HTML field current, and the first move over the surface seen.
  xdotool mousemove "$((wx + $(device 100 "$scale")))" "$((wy + $(device 274 "$scale")))" click 1
  entered=0
  for ((i = 0; i < 10 && !entered; i++)); do
    xdotool mousemove $((300 + i % 2)) 200
    xdotool key F6
    wait_until 2 clipboard_is "$(pattern_html $((300 + i % 2)) 200)" && entered=1
  done
  ((entered)) || fail "$dpi dpi: moves over the surface show no colour: copied '$(clipboard)'"
  for xy in "301 200" "302 200" "303 200" "304 200" "305 200" "307 200" "300 201" "300 203" \
    "300 204" "300 207" "1001 777" "1919 1079" "1918 1078" "1919 500" "700 1079" "0 0" "1 1"; do
    read -r x y <<<"$xy"
    xdotool mousemove "$x" "$y"
    copied_is "$(pattern_html "$x" "$y")" "$dpi dpi: hovering at $x,$y"
  done
  # The end of picking keeps the magnifier's picture of the last pixel.
  xdotool mousemove 601 401
  copied_is "$(pattern_html 601 401)" "$dpi dpi: hovering at 601,401"
  xdotool click 1
  expect_window "$wx $wy $normal" "$dpi dpi: after the end click"
  # Two squares of device pixels of the picture, clear of the crosshair, clicked in turn: two
  # clicks close together would be a double-click, which is no click.
  zx=$((wx + $(device 13 "$scale"))) zy=$((wy + $(device 27 "$scale")))
  far=$(device 80 "$scale")
  shot=$test_dir/magnifier-$dpi.png
  /usr/bin/import -window root "$shot"
  for ((j = 0; j < 4; j++)); do
    for ((i = 0; i < 4; i++)); do
      for corner in 20 "$far"; do
        x=$((zx + corner + i)) y=$((zy + corner + 4 + j))
        shown=$(shot_pixel "$shot" "$x" "$y")
        xdotool mousemove "$x" "$y" click 1
        copied_is "$(html_of "$shown")" "$dpi dpi: magnifier click at $x,$y"
      done
    done
  done
  stop_pid "$APP_PID"
  E2E_PIDS=()
done
echo "PASS"
