#!/usr/bin/env bash
# F5 to the frozen desktop, and the memory picking holds, on several monitors: Xvfb cut into
# RandR monitors (1920 x 1080 + 1280 x 1024, and three 3840 x 2160 side by side), openbox.
# The clock starts when the main window is told of the key press and stops when the last of
# its windows is in place: the main one resized over its monitor, the one over each other
# monitor mapped (both read from X event streams, line by line). Memory is the program's
# resident set before F5, a second into picking and after the end click, beside the size of
# one picture of the desktop.
# Usage: bench/picking/monitors.sh [build-dir] [runs]   Prints medians.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
runs=${2:-11}
source "$root/scripts/xsession.sh"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb

app= own= others=
cleanup() {
  local pid
  for pid in $own $others $app; do kill "$pid" 2>/dev/null || true; done
  for pid in $own $others $app; do wait "$pid" 2>/dev/null || true; done
  huesnap_stop_x
}
trap cleanup EXIT

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END{print (NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2}'; }
rss_mb() { awk -v k="$2:" '$1 == k { printf "%.0f", $2 / 1024 }' "/proc/$1/status"; }

# layout <name> <WxH framebuffer> <primary WxH+X+Y> <other WxH+X+Y>...
layout() {
  local name=$1 fb=$2
  shift 2
  HUESNAP_NO_WM=1 huesnap_start_x "${fb%x*}" "${fb#*x}"
  local i=0 geo w h x y names=(A B C D) pw ph
  for geo in "$@"; do
    IFS='x+' read -r w h x y <<<"$geo"
    if ((i == 0)); then
      xrandr --setmonitor "*${names[i]}" "$w/$((w * 254 / 960))x$h/$((h * 254 / 960))+$x+$y" screen >/dev/null
      pw=$w ph=$h
    else
      xrandr --setmonitor "${names[i]}" "$w/$((w * 254 / 960))x$h/$((h * 254 / 960))+$x+$y" none >/dev/null
    fi
    i=$((i + 1))
  done
  openbox >"$HUESNAP_X_DIR/openbox.log" 2>&1 &
  HUESNAP_WM_PID=$!
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do sleep 0.05; done

  "$build/huesnap" </dev/null >"$HUESNAP_X_DIR/program.log" 2>&1 &
  app=$!
  local win= n=0
  while [[ -z $win ]] && ((n++ < 1500)); do
    win=$(xdotool search --onlyvisible --name '^Huesnap 1\.1$' 2>/dev/null | head -n1) || true
    [[ -n $win ]] || sleep 0.02
  done
  [[ -n $win ]] || { echo "no window" >&2; exit 1; }
  xdotool windowactivate --sync "$win"
  coproc OWN { exec stdbuf -oL xev -id "$win" -event structure -event keyboard; }
  own=$OWN_PID
  exec {others_fd}< <(exec stdbuf -oL xev -root -event substructure)
  others=$!
  sleep 0.5
  local times=() line start end mapped before=() during=() after=() want=$(($# - 1))
  for ((n = 0; n < runs; n++)); do
    before+=("$(rss_mb "$app" VmRSS)")
    xdotool mousemove 300 300
    # In the background: the events are read as they come, not once the key is sent.
    xdotool key F5 &
    while read -r -t 10 line <&"${OWN[0]}"; do [[ $line == KeyPress* ]] && break; done
    start=${EPOCHREALTIME/./}
    while read -r -t 10 line <&"${OWN[0]}"; do [[ $line == *"width $pw, height $ph"* ]] && break; done
    end=${EPOCHREALTIME/./}
    for ((mapped = 0; mapped < want;)); do
      read -r -t 10 line <&"$others_fd" || break
      if [[ $line == MapNotify* ]]; then
        mapped=$((mapped + 1))
        end=${EPOCHREALTIME/./}
      fi
    done
    wait $!
    times+=($((end - start)))
    sleep 1
    during+=("$(rss_mb "$app" VmRSS)")
    xdotool click 1
    while read -r -t 10 line <&"${OWN[0]}"; do [[ $line == *"width 128, height 462"* ]] && break; done
    sleep 1
    after+=("$(rss_mb "$app" VmRSS)")
    # what the end unmapped and the moves mapped meanwhile
    while read -r -t 0.05 line <&"$others_fd"; do :; done
  done
  local picture=$((${fb%x*} * ${fb#*x} * 4 / 1048576))
  echo "$name: F5 to every monitor frozen, median $(($(median "${times[@]}") / 1000)) ms over $runs runs;" \
    "resident set $(median "${before[@]}") MB before, $(median "${during[@]}") MB picking," \
    "$(median "${after[@]}") MB after (one picture of the desktop: $picture MB)"
  for pid in $own $others $app; do kill "$pid" 2>/dev/null || true; done
  for pid in $own $others $app; do wait "$pid" 2>/dev/null || true; done
  own= others= app=
  exec {others_fd}<&-
  huesnap_stop_x
}

layout "1920 x 1080 + 1280 x 1024" 3200x1080 1920x1080+0+0 1280x1024+1920+0
layout "1920 x 1080 alone" 1920x1080 1920x1080+0+0
layout "3 x 3840 x 2160" 11520x2160 3840x2160+0+0 3840x2160+3840+0 3840x2160+7680+0
layout "3840 x 2160 alone" 3840x2160 3840x2160+0+0
