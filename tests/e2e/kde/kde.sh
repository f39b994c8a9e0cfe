set -euo pipefail
# Picking on KDE Plasma (KWin on Wayland): the program runs on XWayland, takes the frozen
# screen from KWin's own screenshot interface (its desktop file names it), so that the
# pointer is not in the picture, and reads the exact colours of a native Wayland window (the
# pattern). What F6 copied can be pasted by a Wayland program while picking, after it and
# after the program has ended. A copy of the program that no desktop file names gets the
# portal's picture instead.
source "$HUESNAP_ROOT/scripts/kdesession.sh"
huesnap_kde_as_user "$0" "$@"
source "$HUESNAP_E2E/wayland/wayland_lib.sh"
source "$HUESNAP_E2E/clipboard/keep_lib.sh"
# Which grab answered and how, for the log a failure shows.
export QT_LOGGING_RULES='huesnap.*=true'
start_wayland_with_pattern 1 1279 1023

start_program
wait_until 30 covered 700 200 || fail "the window did not show"
wait_for_main_window
[[ $(window_geometry "$WIN") == "651 35 128 462" ]] || fail "window at $(window_geometry "$WIN")"
xdotool windowactivate "$WIN" 2>/dev/null || true

# Where KWin draws its pointer (XTest moves only XWayland's): the picture must not hold it.
# Outside our window, which may still be painting between the probe's two pictures.
read -r wx wy ww wh <<<"$(window_geometry "$WIN")"
mapfile -t pointer < <("$HUESNAP_KWIN_PROBE" pointer |
  awk -v l="$wx" -v t="$wy" -v r=$((wx + ww)) -v b=$((wy + wh)) '$1 < l || $1 >= r || $2 < t || $2 >= b')
((${#pointer[@]} > 20)) || fail "KWin draws no pointer to look for (${#pointer[@]} pixels)"
pointer_picks=("${pointer[0]}" "${pointer[${#pointer[@]} / 2]}" "${pointer[-1]}")

paste_is() { [[ $(timeout 5 wl-paste --no-newline 2>/dev/null) == "$1" ]]; }
expect_pasted() {
  wait_until 10 paste_is "$1" || fail "Wayland paste $2 gave '$(timeout 5 wl-paste -n 2>/dev/null)', expected $1"
}

start_picking
picks 300 200 44 || fail "no pick of the native window at 300,200: '$(clipboard)', expected 44"
# The portal's picture would pass most picks too (only its pointer tells it apart): the log
# says whose picture came.
kwin_said() { grep '^huesnap.kwin: ' "$E2E_LOG" | tail -n 1; }
[[ $(kwin_said) == "huesnap.kwin: ok: a picture"* ]] || fail "KWin gave no picture: $(kwin_said)"
make_html_current
expect_picks "300 201" "0 0" "1279 1023" "0 1023" "1279 0" "255 10" "256 10" "10 255" "10 256" \
  "621 40" "650 40" "780 40" "809 40" "700 5" "700 34" "700 498" "700 527" "${pointer_picks[@]}"

expect_frozen_at 400 300
expect_pasted "$(pattern_html 400 300)" "while picking"

# A click ends picking: the window has its place and size again, the flipped pattern around it.
xdotool mousemove 300 200 click 1
wait_until 10 shows_pattern 300 200 flipped || fail "picking did not end: $(huesnap_wl_pixel 300 200) at 300,200"
[[ $(window_geometry "$WIN") == "651 35 128 462" ]] || fail "after the end the window is at $(window_geometry "$WIN")"
expect_pasted "$(pattern_html 400 300)" "after picking"

# A second F5 takes a new picture: the flipped pattern, still without the pointer.
start_picking
for xy in "500 600" "${pointer_picks[@]}"; do
  read -r x y <<<"$xy"
  picks "$x" "$y" "$(pattern_html "$x" "$y" flipped)" ||
    fail "second picking: $x,$y copied as '$(clipboard)', expected $(pattern_html "$x" "$y" flipped)"
done
xdotool mousemove 500 600 key F6 mousemove 500 600 click 1
wait_until 10 shows_pattern 300 200 flipped || fail "the second picking did not end"

# Closed by its exit image while its window is active: the copy outlives the program, for X11
# and Wayland programs alike.
kept=$(pattern_html 500 600 flipped)
xdotool windowactivate "$WIN" 2>/dev/null || true
exit_program
expect_kept "$kept"
expect_pasted "$kept" "after the program ended"
holder=$(owner_pid CLIPBOARD) || fail "nobody owns the clipboard after exit"
E2E_PIDS+=("$holder")

# A copy of the program that no desktop file names: KWin does not offer it its screenshots,
# and the portal's picture serves.
copy=$(mktemp -d)
cp "$HUESNAP_BIN" "$(dirname "$HUESNAP_BIN")/color16.txt" "$copy/"
start_program "$copy"
wait_for_main_window
xdotool windowactivate "$WIN" 2>/dev/null || true
start_picking
picks 300 200 "$((255 - 44))" || fail "no pick through the portal at 300,200: '$(clipboard)'"
[[ $(kwin_said) == "huesnap.kwin: not offered to us"* ]] || fail "KWin answered the copy: $(kwin_said)"
xdotool mousemove 300 200 click 1
wait_until 10 shows_pattern 300 200 flipped || fail "picking through the portal did not end"
exit_program
rm -rf "$copy"
echo "e2e kde: passed"
