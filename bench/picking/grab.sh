#!/usr/bin/env bash
# The screen grab at picking start on Xvfb screens of 1920 x 1080 and 3840 x 2160.
# Usage: bench/picking/grab.sh [build-dir]   Prints the median time of each size.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
source "$root/scripts/xsession.sh"
trap huesnap_stop_x EXIT
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
export HUESNAP_NO_WM=1
for size in 1920x1080 3840x2160; do
  huesnap_start_x "${size%x*}" "${size#*x}"
  "$build/bench/picking/bench_picking_grab" --benchmark_repetitions=9 \
    --benchmark_report_aggregates_only=true 2>/dev/null | grep -E 'median'
  huesnap_stop_x
done
