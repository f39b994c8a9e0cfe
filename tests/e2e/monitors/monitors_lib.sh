# Helpers of the several-monitor end-to-end tests; sourced after lib.sh and picking_lib.sh.
# The X server is Xvfb with a framebuffer of the layout's bounding box, cut into RandR
# monitors: the toolkit then sees one screen per monitor, and a monitor taken away or added
# while the program runs.

# mm <pixels>: the size in millimetres at 96 dots per inch.
mm() { echo $(($1 * 254 / 960)); }

# set_monitor <name> <WxH+X+Y> [output]: a RandR monitor; the primary takes Xvfb's one output
# ("screen"), or the whole framebuffer would stay a monitor of its own.
set_monitor() {
  local name=$1 geo=$2 output=${3:-none} w h x y
  IFS='x+' read -r w h x y <<<"$geo"
  xrandr --setmonitor "$name" "$w/$(mm "$w")x$h/$(mm "$h")+$x+$y" "$output" >/dev/null
}

monitor_count_is() { [[ $(xrandr --listmonitors | awk '/^Monitors:/{print $2}') == "$1" ]]; }

# start_monitors <WxH> <primary WxH+X+Y> <second WxH+X+Y>...: the server, its monitors
# (named A, B, C, ... in this order), then openbox, which then knows them from the start.
start_monitors() {
  local fb=$1
  shift
  HUESNAP_NO_WM=1 huesnap_start_x "${fb%x*}" "${fb#*x}"
  local names=(A B C D) i=0 geo
  for geo in "$@"; do
    if ((i == 0)); then
      set_monitor "*${names[i]}" "$geo" screen
    else
      set_monitor "${names[i]}" "$geo"
    fi
    i=$((i + 1))
  done
  wait_until 10 monitor_count_is "$#" || fail "monitors: $(xrandr --listmonitors)"
  openbox >"$HUESNAP_X_DIR/openbox.log" 2>&1 &
  HUESNAP_WM_PID=$!
  wait_until 30 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fail "openbox did not take the screen"
}

# start_desktop_pattern <WxH+X+Y>...: the pattern over every monitor, x and y counted on the
# whole desktop; waits until each monitor shows it.
start_desktop_pattern() {
  PATTERN_ARGS=--every-screen start_pattern
  local geo w h x y
  for geo in "$@"; do
    IFS='x+' read -r w h x y <<<"$geo"
    wait_until 30 pixel_is $((x + w - 1)) $((y + h - 1)) "$(pattern_rgb $((x + w - 1)) $((y + h - 1)))" ||
      fail "pattern not on the monitor at $geo"
  done
}

# flip_desktop_pattern <windows>: every pattern window repaints itself flipped.
flip_desktop_pattern() {
  echo flip >&"$PATTERN_FD"
  wait_until 10 bash -c "(( \$(grep -c 'painted flipped' '$PATTERN_LOG') >= $1 ))" ||
    fail "pattern did not repaint"
}

# surface_at <WxH+X+Y>: whether a window of the program's picking surfaces covers that
# monitor (at a fractional scale it may reach one device pixel further).
surface_at() {
  local id w h x y sx sy sw sh
  IFS='x+' read -r w h x y <<<"$1"
  for id in $(xdotool search --onlyvisible --name '^Huesnap 1\.1 picking$' 2>/dev/null); do
    read -r sx sy sw sh <<<"$(window_geometry "$id")"
    ((sx == x && sy == y && sw - w >= 0 && sw - w <= 1 && sh - h >= 0 && sh - h <= 1)) && return 0
  done
  return 1
}
no_surface() { [[ -z $(xdotool search --onlyvisible --name '^Huesnap 1\.1 picking$' 2>/dev/null) ]]; }

# expect_picks <what> [flipped] -- <x y>...: F6 copies the HTML of every pixel in turn.
expect_picks() {
  local what=$1 flip=$2 xy x y
  shift 2
  for xy in "$@"; do
    read -r x y <<<"$xy"
    xdotool mousemove "$x" "$y"
    expect_copy "$(pattern_html "$x" "$y" "$flip")" "$what: pixel $x,$y"
  done
}

# panel_shot <x> <y> <file>: the 128 x 462 panel at x, y.
panel_shot() { /usr/bin/import -window root -crop "128x462+$1+$2" "$3"; }
# same_picture <a> <b>: no pixel differs.
same_picture() {
  [[ $(/usr/bin/compare -metric AE "$1" "$2" null: 2>&1 || true) == 0 ]]
}

# The program, the pattern and the server go; the next layout starts its own.
e2e_stop_layout() {
  e2e_cleanup
  E2E_PIDS=() E2E_LOG= APP_PID=
  exec {PATTERN_FD}>&-
}
