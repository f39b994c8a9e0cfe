#!/usr/bin/env bash
# What keeping the copy after exit costs: time from the exit click to the program's end, with
# nothing copied and with a copy handed to the holder (none and a clipboard manager running),
# and the holder's resident memory. Usage: bench/clipboard/keep.sh [build-dir] [runs]
# Prints medians.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
runs=${2:-9}
tool=$(find "$build/tests/e2e" -maxdepth 1 -name huesnap_selection_tool -type f | head -n1)
source "$root/scripts/xsession.sh"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; huesnap_stop_x' EXIT
HUESNAP_NO_WM=1 huesnap_start_x
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
export QT_QPA_PLATFORM=xcb
now() { date +%s%N; }
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END{print (NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2}'; }
mapped() { xwininfo -name 'Huesnap 1.1' 2>/dev/null | grep -q 'Map State: IsViewable'; }
poll() { until "$@"; do sleep 0.002; done; }

# one_run <copy 0|1>: prints microseconds from the exit click to the end of the program.
one_run() {
  "$build/huesnap" </dev/null >/dev/null 2>&1 &
  local pid=$!
  poll mapped
  if (($1)); then
    xdotool mousemove $((651 + 1 + 50 + 31)) $((35 + 21 + 246 + 7)) click --repeat 2 --delay 60 1
    poll bash -c '[[ $(xclip -o -selection clipboard 2>/dev/null) == "#1074C0" ]]'
  fi
  xdotool mousemove $((651 + 1 + 105 + 9)) $((35 + 1 + 9))
  local start
  start=$(now)
  xdotool click 1
  wait "$pid" || true
  echo $((($(now) - start) / 1000))
  # The next run starts with nobody holding the selections.
  printf x | xclip -selection clipboard >/dev/null 2>&1
  printf x | xclip -selection primary >/dev/null 2>&1
}

for mode in plain holder; do
  t=()
  for ((i = 0; i < runs; i++)); do t+=("$(one_run $([[ $mode == plain ]] && echo 0 || echo 1))"); done
  echo "exit click to end, $mode: median $(median "${t[@]}") us over $runs runs"
done
one_run 1 >/dev/null
"$build/huesnap" </dev/null >/dev/null 2>&1 &
pids+=($!)
poll mapped
xdotool mousemove $((651 + 1 + 50 + 31)) $((35 + 21 + 246 + 7)) click --repeat 2 --delay 60 1
sleep 0.3
xdotool mousemove $((651 + 1 + 105 + 9)) $((35 + 1 + 9)) click 1
wait "${pids[-1]}" || true
holder=$("$tool" owner-pid CLIPBOARD)
echo "holder RSS: $(awk '/VmRSS/{print $2}' "/proc/$holder/status") KiB"
"$tool" manager >/dev/null 2>&1 &
pids+=($!)
poll bash -c "\"$tool\" owner-pid CLIPBOARD_MANAGER >/dev/null"
t=()
for ((i = 0; i < runs; i++)); do t+=("$(one_run 1)"); done
echo "exit click to end, handed to a clipboard manager: median $(median "${t[@]}") us over $runs runs"
