#!/usr/bin/env bash
# Where the time of picking goes: `perf record -g` on the real program during a burst of
# XTest motions (default 10,000/s for 4 s) on Xvfb 1920 x 1080 with openbox. Prints the
# share of each thread and the top symbols; keeps perf.data in the output folder.
# Usage: bench/picking/profile.sh [build-dir] [motions per second] [output-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
rate=${2:-10000}
out=${3:-$(mktemp -d)}
export HUESNAP_ROOT=$root HUESNAP_E2E=$root/tests/e2e
export HUESNAP_BIN=$build/huesnap HUESNAP_PATTERN=$build/tests/e2e/huesnap_pattern
command -v perf >/dev/null || { echo "perf is not installed (apt-get install linux-perf)" >&2; exit 1; }
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/picking/picking_lib.sh"
huesnap_start_x
start_pattern
start_active_program
xdotool mousemove 1000 500 key F5
expect_window "0 0 1920 1080" "after F5"
perf record -g -o "$out/perf.data" -p "$APP_PID" >"$out/perf.log" 2>&1 &
perf_pid=$!
sleep 0.5
"$build/bench/picking/bench_picking_motions" "$APP_PID" "$rate" 4 900 40 1880 1040
kill -INT "$perf_pid"
wait "$perf_pid" || true
echo "== by thread"
perf report -i "$out/perf.data" --no-children --sort comm --stdio 2>/dev/null | grep -E '^ +[0-9]'
echo "== by thread and library"
perf report -i "$out/perf.data" --no-children --sort comm,dso --stdio 2>/dev/null |
  grep -E '^ +[0-9]' | head -20
echo "== top symbols"
perf report -i "$out/perf.data" --no-children --sort comm,sym --stdio 2>/dev/null |
  grep -E '^ +[0-9]' | head -40
echo "(perf.data in $out)"
