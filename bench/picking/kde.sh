#!/usr/bin/env bash
# F5 to the first correct pick on a headless KDE Plasma session (KWin, 1280 x 1024, a native
# Wayland pattern under the window): the program named by a desktop file (KWin's own picture)
# and a copy that no desktop file names (the desktop portal's), in turns. Also the round trip
# of each D-Bus request as the session bus saw it: KWin's call to its answer (the picture
# follows through the pipe), the portal's call to its Response.
# Usage: bench/picking/kde.sh [build-dir] [runs]   Prints medians, in milliseconds.
set -euo pipefail
runs=${2:-11}
# Run as root, this script runs again as KWin's user, from copies the variables name.
if [[ -z ${HUESNAP_BIN:-} ]]; then
  root=$(cd "$(dirname "$0")/../.." && pwd)
  build=$(cd "${1:-$root/build}" && pwd)
  export HUESNAP_ROOT=$root HUESNAP_E2E=$root/tests/e2e HUESNAP_BIN=$build/huesnap
  export HUESNAP_PATTERN=$build/tests/e2e/huesnap_pattern HUESNAP_KWIN_PROBE=$build/tests/e2e/huesnap_kwin_probe
fi
source "$HUESNAP_ROOT/scripts/kdesession.sh"
huesnap_kde_as_user "$0" "$@"
source "$HUESNAP_E2E/wayland/wayland_lib.sh"
start_wayland_with_pattern 1 1279 1023

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END{print (NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2}'; }

dbus-monitor --session "member='CaptureWorkspace'" "member='Screenshot'" "member='Response'" \
  "type='method_return'" >"$HUESNAP_WL_DIR/monitor.log" 2>&1 &
E2E_PIDS+=("$!")

copy=$HUESNAP_WL_DIR/copy
mkdir "$copy"
cp "$HUESNAP_BIN" "$(dirname "$HUESNAP_BIN")/color16.txt" "$copy/"
start_program
wait_for_main_window
kwin_win=$WIN
start_program "$copy"
until [[ $(xdotool search --onlyvisible --name '^Huesnap 1\.1$' 2>/dev/null | wc -l) -ge 2 ]]; do sleep 0.02; done
portal_win=$(xdotool search --onlyvisible --name '^Huesnap 1\.1$' | grep -vx "$kwin_win" | head -n1)

# first_pick <window> <x>: F5, then F6 at x,200 until the red value there is copied.
first_pick() {
  xdotool windowactivate --sync "$1" mousemove "$2" 200
  local start=${EPOCHREALTIME/./}
  xdotool key F5
  until xdotool mousemove $(($2 + 1)) 200 mousemove "$2" 200 key F6 && clipboard_is $(($2 & 255)); do
    ((${EPOCHREALTIME/./} - start < 10000000)) || fail "no correct pick at $2,200"
  done
  echo $(((${EPOCHREALTIME/./} - start) / 1000))
  xdotool click 1
  wait_until 10 shows_pattern 300 200 || fail "picking did not end"
}

kwin=() portal=()
for ((i = 0; i < runs; i++)); do
  kwin+=("$(first_pick "$kwin_win" $((300 + 2 * i)))")
  portal+=("$(first_pick "$portal_win" $((301 + 2 * i)))")
done
# Round trips: from each call to the reply (KWin) or the Response signal (portal) it brought.
round_trips() {
  awk -v call="$1" -v answer="$2" '
    function field(name,   m) { return match($0, name "=[^ ;]*") ? substr($0, RSTART + length(name) + 1, RLENGTH - length(name) - 1) : "" }
    /^method call/ && index($0, call) { start = field("time"); caller = field("sender"); serial = field("serial"); next }
    start == "" { next }
    answer == "reply" && /^method return/ && field("destination") == caller && field("reply_serial") == serial {
      printf "%d\n", (field("time") - start) * 1000; start = "" }
    answer != "reply" && /^signal/ && $0 ~ "member=" answer "$" && field("destination") == caller {
      printf "%d\n", (field("time") - start) * 1000; start = "" }
  ' "$HUESNAP_WL_DIR/monitor.log"
}
mapfile -t kwin_trips < <(round_trips "interface=org.kde.KWin.ScreenShot2; member=CaptureWorkspace" reply)
mapfile -t portal_trips < <(round_trips "interface=org.freedesktop.portal.Screenshot; member=Screenshot" Response)
echo "F5 to the first correct pick, KWin's picture:  $(median "${kwin[@]}") ms (of ${#kwin[@]}: ${kwin[*]})"
echo "F5 to the first correct pick, portal's picture: $(median "${portal[@]}") ms (of ${#portal[@]}: ${portal[*]})"
echo "KWin's call to its answer:   $(median "${kwin_trips[@]}") ms (of ${#kwin_trips[@]})"
echo "portal's call to its answer: $(median "${portal_trips[@]}") ms (of ${#portal_trips[@]})"
