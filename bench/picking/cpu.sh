#!/usr/bin/env bash
# CPU and memory of the real program in picking mode on Xvfb (1920 x 1080, openbox), under
# XTest pointer motions at 2,000 and 10,000 per second, against Debian's `gpick -s -o` (its
# floating loupe, pointer grabbed) in the same run, rounds interleaved. Prints the medians
# of the CPU shares (utime + stime over the burst, % of one core), their ratio, and the
# program's RSS idle, in picking mode after a burst, and 2 s after picking ended.
# Usage: bench/picking/cpu.sh [build-dir] [rounds] [seconds per burst]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
rounds=${2:-5}
burst_seconds=${3:-4}
export HUESNAP_ROOT=$root HUESNAP_E2E=$root/tests/e2e
export HUESNAP_BIN=$build/huesnap HUESNAP_PATTERN=$build/tests/e2e/huesnap_pattern
motions=$build/bench/picking/bench_picking_motions
[[ -x $motions ]] || { echo "no $motions (is libxcb-xtest0-dev installed?)" >&2; exit 1; }
command -v gpick >/dev/null || { echo "gpick is not installed (apt-get install gpick)" >&2; exit 1; }
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/picking/picking_lib.sh"
huesnap_start_x
start_pattern
start_active_program
NORMAL=$(window_geometry "$WIN")
FULL="0 0 1920 1080"
# Right of the panel (651, 35, 128 x 462), clear of it and of the screen's edges.
AREA=(900 40 1880 1040)

rss() { awk '/VmRSS/{print $2}' "/proc/$1/status"; }
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2"; }
median() {
  printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END{print (NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2}'
}

# One burst against <pid>; prints the sender's line to stderr, the CPU share to stdout.
burst() {
  local line
  line=$("$motions" "$1" "$2" "$burst_seconds" "${AREA[@]}")
  echo "  $3 at $2/s: $line" >&2
  field cpu " $line"
}

declare -A ours=() theirs=()
rss_picking=() rss_after=()
sleep 2
rss_idle=$(rss "$APP_PID")

ours_round() {
  local rate=$1
  xdotool mousemove 1000 500
  xdotool key F5
  expect_window "$FULL" "after F5"
  ours[$rate]+=" $(burst "$APP_PID" "$rate" huesnap)"
  rss_picking+=("$(rss "$APP_PID")")
  xdotool click 1
  expect_window "$NORMAL" "after the click that ends picking"
  sleep 2
  rss_after+=("$(rss "$APP_PID")")
}

loupe_mapped() { xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1; }
theirs_round() {
  local rate=$1 pid
  xdotool mousemove 1000 500
  gpick -s -o >/dev/null 2>&1 &
  pid=$!
  E2E_PIDS+=("$pid")
  wait_until 30 loupe_mapped "$pid" || fail "the loupe of gpick never showed"
  theirs[$rate]+=" $(burst "$pid" "$rate" gpick)"
  xdotool click 1
  wait_until 10 bash -c "! kill -0 $pid" || kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

for ((round = 1; round <= rounds; round++)); do
  echo "round $round" >&2
  for rate in 2000 10000; do
    # Who goes first alternates, so that neither always meets a warmer machine.
    if ((round % 2)); then
      ours_round "$rate"
      theirs_round "$rate"
    else
      theirs_round "$rate"
      ours_round "$rate"
    fi
  done
done

echo "CPU over the burst, % of one core (median of $rounds rounds of $burst_seconds s):"
for rate in 2000 10000; do
  # shellcheck disable=SC2086
  a=$(median ${ours[$rate]}) b=$(median ${theirs[$rate]})
  ratio=$(awk -v a="$a" -v b="$b" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }')
  echo "  $rate motions/s: huesnap $a %, gpick -s -o $b %, ratio $ratio"
done
picking=$(median "${rss_picking[@]}")
after=$(median "${rss_after[@]}")
echo "RSS: idle $rss_idle KiB; in picking $picking KiB (+$((picking - rss_idle)) KiB);" \
  "2 s after picking $after KiB (+$((after - rss_idle)) KiB)"
