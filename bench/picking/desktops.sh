#!/usr/bin/env bash
# F5 to the first correct pick on the Wayland desktops, sway and GNOME, at 1280 x 1024 over
# the full-screen pattern, in rounds that take turns, and the desktop portal's round trip on
# each. A pick is a move (by way of a neighbour) and F6, repeated until the clipboard holds
# the pattern's colour there; the clock starts as F5 is sent. The floor is one such move and
# copy once picking runs. Usage: bench/picking/desktops.sh [build-dir] [rounds] [runs per round]
# Prints medians in ms.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
rounds=${2:-3}
runs=${3:-5}
source "$root/scripts/waylandsession.sh"
huesnap_private_tmp "$0" "$@"
export HUESNAP_ROOT=$root HUESNAP_E2E=$root/tests/e2e HUESNAP_BIN=$build/huesnap
export HUESNAP_PATTERN=$build/tests/e2e/huesnap_pattern HUESNAP_SHELL_PROBE=$build/tests/e2e/huesnap_shell_probe
times=$(mktemp -d)
trap 'rm -rf "$times"' EXIT

median() { sort -n | awk '{a[NR]=$1} END{if (NR) print (NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2}'; }
now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }

# measure <desktop>: in a subshell of its own (each session script defines the same names),
# appends F5 times, floors and portal round trips to the desktop's files.
measure() {
  local desktop=$1
  (
    if [[ $desktop == gnome ]]; then
      source "$root/scripts/gnomesession.sh"
      HUESNAP_WL_PATTERN_ARGS=--fullscreen
    fi
    source "$HUESNAP_E2E/wayland/wayland_lib.sh"
    start_wayland_with_pattern 1 1279 1023
    [[ $desktop == gnome ]] && huesnap_set_screenshot_permission yes
    local trip
    for ((i = 0; i < runs; i++)); do
      trip=$("$HUESNAP_SHELL_PROBE" portal) && echo "$trip" >>"$times/$desktop.portal"
    done
    start_program
    wait_until 30 covered 700 200 || fail "$desktop: the window did not show"
    wait_for_main_window
    xdotool windowactivate "$WIN" 2>/dev/null || true
    local start x
    for ((i = 0; i < runs; i++)); do
      # Each run picks another red value, so that the last run's copy cannot count.
      x=$((300 + (i % 100)))
      start=$(now_ms)
      xdotool key F5
      wait_until 10 copied_for "$x" 200 "$((x & 255))" || fail "$desktop: no pick at $x,200"
      echo $(($(now_ms) - start)) >>"$times/$desktop.f5"
      start=$(now_ms)
      copied_for $((x + 1)) 200 $(((x + 1) & 255)) || fail "$desktop: no second pick"
      echo $(($(now_ms) - start)) >>"$times/$desktop.floor"
      xdotool mousemove "$x" 200 click 1
      wait_until 10 shows_pattern 300 200 || fail "$desktop: picking did not end"
    done
  )
}

for ((r = 0; r < rounds; r++)); do
  measure sway
  measure gnome
done
for desktop in sway gnome; do
  printf '%-5s F5 to the first correct pick: median %s ms (floor, one move and copy: %s ms); portal round trip: median %s ms; %s runs\n' \
    "$desktop" "$(median <"$times/$desktop.f5")" "$(median <"$times/$desktop.floor")" \
    "$(median <"$times/$desktop.portal")" "$(wc -l <"$times/$desktop.f5")"
done
