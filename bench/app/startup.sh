#!/usr/bin/env bash
# Start-up against the toolkit's floor, on Xvfb + openbox: the real program and a bare Qt
# Widgets window built with it (bench_app_bare_window: the same size and kind, one line of
# text), in interleaved runs so that both see the same load. For each: exec to the first
# viewable window (timed by bench_app_startup, which starts the program and watches the X
# server, on the monotonic clock) and the resident memory after it has idled for a second.
# Usage: bench/app/startup.sh [build-dir] [runs]   Prints medians, the ratio and the RSS
# difference.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
runs=${2:-15}
client=$build/bench/app/bench_app_startup
bare=$build/bench/app/bench_app_bare_window
for tool in "$client" "$bare"; do
  [[ -x $tool ]] || { echo "no $tool (build the benchmarks; the client needs the xcb headers)" >&2; exit 1; }
done
source "$root/scripts/xsession.sh"
trap huesnap_stop_x EXIT
huesnap_start_x
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_QPA_PLATFORM

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END{print (NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2}'; }
# run <name> <title> <program...>: one start, its figures appended to <name>_us and <name>_kib.
run() {
  local name=$1 title=$2 line us kib
  shift 2
  line=$("$client" "$title" 1000 "$@")
  us=${line#startup_us=}
  us=${us%% *}
  kib=${line##*rss_kib=}
  eval "${name}_us+=($us) ${name}_kib+=($kib)"
}
app_us=() app_kib=() bare_us=() bare_kib=()
# One start of each first, unmeasured: the files they read are then in the page cache.
"$client" 'Huesnap 1.1' 0 "$build/huesnap" >/dev/null
"$client" 'Bare Qt window' 0 "$bare" 'Bare Qt window' >/dev/null
for ((i = 0; i < runs; i++)); do
  # Alternating which goes first, so that neither always follows the other.
  if ((i % 2 == 0)); then
    run app 'Huesnap 1.1' "$build/huesnap"
    run bare 'Bare Qt window' "$bare" 'Bare Qt window'
  else
    run bare 'Bare Qt window' "$bare" 'Bare Qt window'
    run app 'Huesnap 1.1' "$build/huesnap"
  fi
done
app_t=$(median "${app_us[@]}") bare_t=$(median "${bare_us[@]}")
app_m=$(median "${app_kib[@]}") bare_m=$(median "${bare_kib[@]}")
awk -v at="$app_t" -v bt="$bare_t" -v am="$app_m" -v bm="$bare_m" -v n="$runs" 'BEGIN {
  printf "start-up to viewable window, median of %d: Huesnap %.1f ms, bare Qt window %.1f ms: %.2fx\n",
    n, at / 1000, bt / 1000, at / bt
  printf "idle RSS, median: Huesnap %.1f MiB, bare Qt window %.1f MiB: %+.1f MiB\n",
    am / 1024, bm / 1024, (am - bm) / 1024
}'
