# Helpers of the Wayland end-to-end tests; sourced after the session script (waylandsession.sh
# for sway, once the script has its private /tmp (huesnap_private_tmp); gnomesession.sh for
# GNOME). Starts the session and the pattern as a native Wayland client covering the output;
# stops everything on exit. HUESNAP_WL_PATTERN_ARGS: the pattern's options.
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/picking/picking_lib.sh"
unset QT_QPA_PLATFORM # the program's own choice is under test

wayland_cleanup() {
  e2e_cleanup
  huesnap_stop_wayland
}
trap wayland_cleanup EXIT

# Pixels as the compositor shows them, in its logical coordinates.
screen_is() { [[ $(huesnap_wl_pixel "$1" "$2") == "$3" ]]; }
shows_pattern() { screen_is "$1" "$2" "$(pattern_rgb "$1" "$2" "${3:-}")"; }
covered() { ! shows_pattern "$1" "$2"; }

# start_wayland_with_pattern <scale> <last x> <last y> [window x y]: the session, and the
# pattern as a native Wayland window that covers the output up to its last logical pixel.
start_wayland_with_pattern() {
  huesnap_start_wayland 1280 1024 "$1" "${4:-651 35}" || fail "no Wayland session"
  E2E_LOG=$HUESNAP_WL_DIR/program.log
  PATTERN_IN="$HUESNAP_WL_DIR/pattern.in"
  PATTERN_LOG="$HUESNAP_WL_DIR/pattern.log"
  mkfifo "$PATTERN_IN"
  QT_QPA_PLATFORM=wayland "$HUESNAP_PATTERN" ${HUESNAP_WL_PATTERN_ARGS:-} <"$PATTERN_IN" >"$PATTERN_LOG" 2>&1 &
  E2E_PIDS+=("$!")
  exec {PATTERN_FD}>"$PATTERN_IN"
  wait_until 30 shows_pattern 300 200 || fail "pattern not shown: $(huesnap_wl_pixel 300 200)"
  wait_until 10 shows_pattern "$2" "$3" || fail "pattern does not cover the output"
}

# copied_for <x> <y> <text>: a move there (by way of a neighbour, so that it is a move of its
# own), F6, and whether the clipboard then holds <text>.
copied_for() {
  xdotool mousemove "$(($1 + 1))" "$2" mousemove "$1" "$2" key F6
  clipboard_is "$3"
}
picks() { wait_until 10 copied_for "$1" "$2" "$3"; }

# expect_picks <x y [flipped]> ...: each X screen pixel copies as the pattern's colour there.
expect_picks() {
  local xy x y flipped
  for xy in "$@"; do
    read -r x y flipped <<<"$xy"
    picks "$x" "$y" "$(pattern_html "$x" "$y" "$flipped")" ||
      fail "pixel $x,$y copied as '$(clipboard)', expected $(pattern_html "$x" "$y" "$flipped")"
  done
}

# What a native Wayland program pastes.
paste_is() { [[ $(timeout 5 wl-paste --no-newline 2>/dev/null) == "$1" ]]; }
expect_paste() {
  wait_until 10 paste_is "$1" || fail "$2: Wayland paste gave '$(timeout 5 wl-paste -n 2>&1)', expected '$1'"
}

# start_picking: F5, the panel staying where the window stands now.
start_picking() {
  read -r PANEL_X PANEL_Y _ <<<"$(window_geometry "$WIN")"
  xdotool key F5
}

# wait_for_picking: the window covers the X screen, as it does once the picture came (before
# that, F6 copies what the window showed last).
covers_screen() {
  [[ $(window_geometry "$WIN") == "0 0 $(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')" ]]
}
wait_for_picking() { wait_until 10 covers_screen || fail "picking did not begin: the window is at $(window_geometry "$WIN")"; }

# make_html_current: while picking, a click on cHTML, so that F6 copies the HTML code.
make_html_current() { xdotool mousemove $((PANEL_X + 82)) $((PANEL_Y + 274)) click 1; }

# expect_frozen_at <x> <y>: the pattern repaints itself flipped beneath the picking surface;
# the compositor still shows the frozen picture at x, y and a pick there reads it.
expect_frozen_at() {
  echo flip >&"$PATTERN_FD"
  wait_until 10 grep -q "painted flipped" "$PATTERN_LOG" || fail "pattern did not repaint"
  shows_pattern "$1" "$2" || fail "the surface shows $(huesnap_wl_pixel "$1" "$2") at $1,$2, not the frozen screen"
  expect_picks "$1 $2"
}
