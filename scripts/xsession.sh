# Sourced by the run and test scripts: gives this shell an X display.
# It always starts a private Xvfb, with openbox unless HUESNAP_NO_WM=1, and stops them when
# the shell exits, so that nothing on the user's own display is touched.

huesnap_start_x() {
  local width=${1:-1920} height=${2:-1080}
  # An X11 session, also when started from a Wayland desktop.
  unset WAYLAND_DISPLAY
  export XDG_SESSION_TYPE=x11
  HUESNAP_X_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR="$HUESNAP_X_DIR/runtime"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  local fdfile="$HUESNAP_X_DIR/display"
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset 3>"$fdfile" \
    >"$HUESNAP_X_DIR/xvfb.log" 2>&1 &
  HUESNAP_XVFB_PID=$!
  # Generous: a loaded 2-core machine running the sanitizer build starts servers slowly.
  local i
  for ((i = 0; i < 600; i++)); do
    [[ -s $fdfile ]] && break
    sleep 0.05
  done
  [[ -s $fdfile ]] || { echo "Xvfb did not start" >&2; cat "$HUESNAP_X_DIR/xvfb.log" >&2; return 1; }
  export DISPLAY=":$(cat "$fdfile")"
  if [[ ${HUESNAP_NO_WM:-0} != 1 ]]; then
    openbox >"$HUESNAP_X_DIR/openbox.log" 2>&1 &
    HUESNAP_WM_PID=$!
    # openbox owns the WM_S0 selection once it manages the screen
    for ((i = 0; i < 600; i++)); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
      sleep 0.05
    done
    echo "openbox did not take the screen" >&2
    cat "$HUESNAP_X_DIR/openbox.log" >&2
    return 1
  fi
}

huesnap_stop_x() {
  [[ -n ${HUESNAP_WM_PID:-} ]] && kill "$HUESNAP_WM_PID" 2>/dev/null || true
  [[ -n ${HUESNAP_XVFB_PID:-} ]] && kill "$HUESNAP_XVFB_PID" 2>/dev/null || true
  [[ -n ${HUESNAP_WM_PID:-} ]] && wait "$HUESNAP_WM_PID" 2>/dev/null || true
  [[ -n ${HUESNAP_XVFB_PID:-} ]] && wait "$HUESNAP_XVFB_PID" 2>/dev/null || true
  [[ -n ${HUESNAP_X_DIR:-} ]] && rm -rf "$HUESNAP_X_DIR"
  HUESNAP_WM_PID= HUESNAP_XVFB_PID= HUESNAP_X_DIR=
}
