#!/usr/bin/env bash
# What the user waits for after F5: from the XTest key leaving the measuring client to the
# ConfigureNotify that makes the window screen-sized (it grows only once the frozen picture is
# there), on Xvfb + openbox at 1920 x 1080 and 3840 x 2160 (the shared-memory grab), and on a
# headless Wayland session at 1280 x 1024 (the desktop portal's picture). One client sends the
# key and waits for the resize, on the monotonic clock (bench_picking_f5). Beside each median
# stands the floor: one MIT-SHM grab of the root into a segment made and touched beforehand.
# Usage: bench/picking/start.sh [build-dir] [runs] [sessions]   sessions: x11, wayland or both
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
runs=${2:-9}
sessions=${3:-both}
client=$build/bench/picking/bench_picking_f5
[[ -x $client ]] || { echo "no $client (the xcb-xtest and xcb-shm headers are needed)" >&2; exit 1; }
source "$root/scripts/waylandsession.sh"
huesnap_private_tmp "$0" "$@"
source "$root/scripts/xsession.sh"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_QPA_PLATFORM

app=
cleanup() {
  [[ -n $app ]] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null || true
  huesnap_stop_x
  huesnap_stop_wayland
}
trap cleanup EXIT

# measure <label> <log>: the program on the current display, timed by the client.
measure() {
  local label=$1 log=$2 line
  "$build/huesnap" </dev/null >"$log" 2>&1 &
  app=$!
  line=$("$client" 'Huesnap 1.1' "$runs") || { cat "$log" >&2; exit 1; }
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=
  # screen=WxH runs=N f5_median_ms=M f5_min_ms=A f5_max_ms=B floor_median_ms=F
  local -A f
  local kv
  for kv in $line; do f[${kv%%=*}]=${kv#*=}; done
  local floor=${f[floor_median_ms]}
  [[ $floor == n/a ]] || floor+=" ms"
  printf '%-34s %11s  %9s ms  (%s..%s)  %12s\n' "$label" "${f[screen]}" "${f[f5_median_ms]}" \
    "${f[f5_min_ms]}" "${f[f5_max_ms]}" "$floor"
}

printf '%-34s %11s  %12s  %-14s %12s\n' "session (median of $runs)" screen "F5 to frozen" \
  "(min..max)" "floor"
if [[ $sessions != wayland ]]; then
  for size in 1920x1080 3840x2160; do
    huesnap_start_x "${size%x*}" "${size#*x}"
    measure "X11 + openbox (MIT-SHM grab)" "$HUESNAP_X_DIR/program.log"
    huesnap_stop_x
  done
fi
if [[ $sessions != x11 ]]; then
  huesnap_start_wayland 1280 1024
  # XWayland runs as another user here and shares no memory with the client: no floor.
  measure "Wayland (desktop portal)" "$HUESNAP_WL_DIR/program.log"
fi
