set -euo pipefail
# The screen changes size under the running program (RandR, as a display settings change
# does): a window that is no longer wholly on the screen moves to the nearest place where all
# of it shows, as at start-up; a window that still shows wholly stays where it is.
source "$HUESNAP_E2E/lib.sh"
huesnap_start_x

# screen_size <width> <height>: the screen's one output takes that mode.
screen_size() {
  local mode="${1}x$2"
  if ! xrandr | grep -q "^   $mode "; then
    # Any timings do: only the size matters on this display.
    xrandr --newmode "$mode" 25.175 "$1" $(($1 + 16)) $(($1 + 112)) $(($1 + 160)) \
      "$2" $(($2 + 10)) $(($2 + 12)) $(($2 + 45))
    xrandr --addmode screen "$mode"
  fi
  xrandr --output screen --mode "$mode"
}
# expect_geometry <x y w h> <what>
expect_geometry() {
  wait_until 20 geometry_is "$WIN" "$1" || fail "$2: window at $(window_geometry "$WIN"), not $1"
}

start_program
wait_for_main_window
expect_geometry "651 35 128 462" "at start"

# 1. Shrunk under the window: it moves just far enough to show wholly.
screen_size 640 480
expect_geometry "512 18 128 462" "on a 640 x 480 screen"
# 2. Grown again, it stays; a screen then lower than it moves it up alone.
screen_size 1920 1080
screen_size 1920 470
expect_geometry "512 8 128 462" "on a 1920 x 470 screen"
# 3. A window that still shows wholly on the smaller screen does not move.
xdotool windowmove --sync "$WIN" 100 10
expect_geometry "100 10 128 462" "moved by the test"
screen_size 640 480
screen_size 640 470
expect_geometry "100 8 128 462" "on a 640 x 470 screen"
# 4. A screen too small for the whole window: its top-left corner and title bar show.
screen_size 100 400
expect_geometry "0 0 128 462" "on a 100 x 400 screen"
echo "PASS"
