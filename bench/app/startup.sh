#!/usr/bin/env bash
# Start-up time (exec to main window mapped) and idle RSS of the real program on Xvfb.
# Usage: bench/app/startup.sh [build-dir] [runs]   Prints the median of the runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
runs=${2:-10}
source "$root/scripts/xsession.sh"
trap huesnap_stop_x EXIT
huesnap_start_x
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

times=()
rss=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  "$build/huesnap" </dev/null >/dev/null 2>&1 &
  pid=$!
  # Poll the map state directly; xdotool --sync polls too slowly to time with.
  deadline=$((start + 30000000000))
  until xwininfo -name 'Huesnap 1.1' 2>/dev/null | grep -q 'Map State: IsViewable'; do
    (($(date +%s%N) < deadline)) || { echo "the window was not mapped within 30 s" >&2; exit 1; }
    sleep 0.002
  done
  end=$(date +%s%N)
  times+=($(((end - start) / 1000)))
  sleep 1  # idle
  rss+=($(awk '/VmRSS/{print $2}' /proc/$pid/status))
  kill $pid
  wait $pid 2>/dev/null || true
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END{print (NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2}'; }
echo "start-up to mapped window: median $(median "${times[@]}") us over $runs runs"
echo "idle RSS: median $(median "${rss[@]}") KiB"
