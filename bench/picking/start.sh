#!/usr/bin/env bash
# Time from F5 to the picking surface at 1280 x 1024: on an X11 session (Xvfb, the
# shared-memory grab) and on a headless Wayland session (sway with XWayland, the desktop
# portal's picture). The surface is there when the window, resized to the screen, reports
# its new size: the program resizes it only once the picture has arrived. The clock starts when
# the window is told of the key press (both are read from one event stream, line by line).
# Usage: bench/picking/start.sh [build-dir] [runs]   Prints the median of each session.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
runs=${2:-15}
source "$root/scripts/waylandsession.sh"
huesnap_private_tmp "$0" "$@"
source "$root/scripts/xsession.sh"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_QPA_PLATFORM

app=
events=
cleanup() {
  [[ -n $events ]] && kill "$events" 2>/dev/null && wait "$events" 2>/dev/null || true
  [[ -n $app ]] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null || true
  huesnap_stop_x
  huesnap_stop_wayland
}
trap cleanup EXIT

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END{print (NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2}'; }

# measure <log>: starts the program on the current display, times F5 `runs` times; sets
# `result` to the median in microseconds.
measure() {
  local log=$1
  "$build/huesnap" </dev/null >"$log" 2>&1 &
  app=$!
  local win= i=0
  while [[ -z $win ]] && ((i++ < 1500)); do
    win=$(xdotool search --onlyvisible --name '^Huesnap 1\.1$' 2>/dev/null | head -n1) || true
    [[ -n $win ]] || sleep 0.02
  done
  [[ -n $win ]] || { echo "no window" >&2; exit 1; }
  coproc EVENTS { exec stdbuf -oL xev -id "$win" -event structure -event keyboard; }
  events=$EVENTS_PID
  sleep 0.5 # the window settles; xev is listening
  local times=() line start end
  for ((i = 0; i < runs; i++)); do
    xdotool mousemove 300 300
    xdotool key F5
    while read -r -t 10 line <&"${EVENTS[0]}"; do
      [[ $line == KeyPress* ]] && break
    done
    start=${EPOCHREALTIME/./}
    while read -r -t 10 line <&"${EVENTS[0]}"; do
      [[ $line == *"width 1280, height 1024"* ]] && break
    done
    end=${EPOCHREALTIME/./}
    times+=($((end - start)))
    sleep 0.2
    xdotool click 1 # ends picking
    while read -r -t 10 line <&"${EVENTS[0]}"; do
      [[ $line == *"width 128, height 462"* ]] && break
    done
    sleep 0.2
  done
  kill "$events" 2>/dev/null || true
  wait "$events" 2>/dev/null || true
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  events= app=
  result=$(median "${times[@]}")
}

huesnap_start_x 1280 1024
measure "$HUESNAP_X_DIR/program.log"
echo "X11 session (MIT-SHM grab), 1280 x 1024: F5 to picking surface, median $result us over $runs runs"
huesnap_stop_x
huesnap_start_wayland 1280 1024
measure "$HUESNAP_WL_DIR/program.log"
echo "Wayland session (desktop portal), 1280 x 1024: F5 to picking surface, median $result us over $runs runs"
