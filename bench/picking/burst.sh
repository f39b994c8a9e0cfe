#!/usr/bin/env bash
# A burst of 5,000 pointer moves in picking mode on Xvfb (1920 x 1080, openbox): how long
# after the last move the readout shows the last position, and the program's RSS before
# and after each of three bursts.
# Usage: bench/picking/burst.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
export HUESNAP_ROOT=$root HUESNAP_E2E=$root/tests/e2e
export HUESNAP_BIN=$build/huesnap HUESNAP_PATTERN=$build/tests/e2e/huesnap_pattern
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/picking/picking_lib.sh"
huesnap_start_x
start_pattern
start_active_program
xdotool key F5
expect_window "0 0 1920 1080" "after F5"
xdotool mousemove 733 309 click 1  # cHTML: the current field, one text per pixel
xdotool mousemove 10 10
expect_copy "$(pattern_html 10 10)" "warm-up"

rss() { awk '/VmRSS/{print $2}' "/proc/$APP_PID/status"; }
now_us() { echo $(($(date +%s%N) / 1000)); }
moves=()
for ((i = 0; i < 5000; i++)); do
  moves+=(mousemove $((20 + (i * 7) % 620)) $((20 + (i * 3) % 1040)))
done
last_x=${moves[-2]} last_y=${moves[-1]}
# What one F6 and one clipboard read cost by themselves, with nothing pending.
start=$(now_us)
expect_copy "$(pattern_html 10 10)" "baseline"
echo "one F6 and clipboard read alone: $((($(now_us) - start) / 1000)) ms"
for run in 1 2 3; do
  before=$(rss)
  start=$(now_us)
  xdotool "${moves[@]}"
  sent=$(now_us)
  want=$(pattern_html "$last_x" "$last_y")
  until xdotool key F6 && clipboard_is "$want"; do
    (($(now_us) - sent < 10000000)) || fail "readout never showed the last position"
  done
  shown=$(now_us)
  echo "burst $run: 5000 moves sent in $(((sent - start) / 1000)) ms;" \
    "last position shown $(((shown - sent) / 1000)) ms after the last move" \
    "(an upper bound: includes one F6 and one clipboard read);" \
    "RSS ${before} KiB before, $(rss) KiB after"
  xdotool mousemove 10 10
  expect_copy "$(pattern_html 10 10)" "between bursts"
done
