# Sourced by tests: gives this shell a headless Wayland desktop of its own, as a user of a
# Wayland session has it: sway (headless, software rendering) with XWayland, a private
# session bus, PipeWire and the desktop portal with its wlroots and GTK back ends (the GTK
# one provides Access, without which the portal offers no Screenshot). Everything it starts
# is stopped, by PID, in huesnap_stop_wayland.
#
# After huesnap_start_wayland: DISPLAY (XWayland), WAYLAND_DISPLAY (an absolute socket path),
# DBUS_SESSION_BUS_ADDRESS, XDG_RUNTIME_DIR, XDG_SESSION_TYPE=wayland; HUESNAP_WL_DIR holds
# the logs; huesnap_wl_pixel X Y prints what the compositor shows there as "r,g,b".

HUESNAP_WL_PIDS=()

# huesnap_private_tmp "$0" "$@": run as root, re-runs the calling script with a /tmp of its
# own. The portal's wlroots back end writes every shot to one fixed file in /tmp, which
# parallel runs would share. What /tmp holds stays visible (the tree and the build may live
# there): the private /tmp is an overlay whose changes go to a tmpfs of this run alone.
huesnap_private_tmp() {
  [[ -n ${HUESNAP_PRIVATE_TMP:-} || $(id -u) -ne 0 || ! -d /mnt ]] && return 0
  unshare --mount --propagation private true 2>/dev/null || return 0
  export HUESNAP_PRIVATE_TMP=1
  # /mnt hides nothing here: the tmpfs lies over it in this run's mount namespace alone.
  exec unshare --mount --propagation private bash -c '
    if mount -t tmpfs -o mode=0755 huesnap-tmp /mnt && mkdir -m 1777 /mnt/upper && mkdir /mnt/work &&
      mount -t overlay huesnap-tmp -o lowerdir=/tmp,upperdir=/mnt/upper,workdir=/mnt/work /tmp; then :
    else
      echo "no private /tmp: runs in parallel share the portal'"'"'s file" >&2
    fi
    exec bash "$@"' bash "$@"
}

# huesnap_wl_wait <seconds> <what> <command...>: polls every 20 ms.
huesnap_wl_wait() {
  local limit=$1 what=$2
  shift 2
  local deadline=$((SECONDS + limit))
  until "$@" >/dev/null 2>&1; do
    if ((SECONDS >= deadline)); then
      echo "Wayland session: $what did not come up; logs in $HUESNAP_WL_DIR:" >&2
      tail -n 5 "$HUESNAP_WL_DIR"/*.log >&2 || true
      return 1
    fi
    sleep 0.02
  done
}

huesnap_bus_has() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# huesnap_wl_start <log name> <command...>: in the background, remembered for the stop.
huesnap_wl_start() {
  local name=$1
  shift
  "$@" </dev/null >"$HUESNAP_WL_DIR/$name.log" 2>&1 &
  HUESNAP_WL_PIDS+=("$!")
}

# huesnap_wl_start_bus <name> [sed expression]: a private bus (scripts/session-bus.conf,
# changed by the expression if given) listening in the run's folder <name>; its address is
# the first line of <name>.address there once it is up.
huesnap_wl_start_bus() {
  local name=$1 dir="$HUESNAP_WL_DIR/$1"
  mkdir -p "$dir"
  sed -e "s|@DIR@|$dir|" ${2:+-e "$2"} "$(dirname "${BASH_SOURCE[0]}")/session-bus.conf" \
    >"$dir.conf"
  dbus-daemon --config-file="$dir.conf" --nofork --print-address=3 3>"$dir.address" \
    </dev/null >"$dir.log" 2>&1 &
  HUESNAP_WL_PIDS+=("$!")
  huesnap_wl_wait 10 "the $name" test -s "$dir.address"
}

# huesnap_start_wayland [width height [scale [window x y]]]: the output's mode and scale, and
# where the compositor's rule puts the program's window (as a user's configuration would).
huesnap_start_wayland() {
  local width=${1:-1280} height=${2:-1024} scale=${3:-1} window_at=${4:-651 35}
  HUESNAP_WL_DIR=$(mktemp -d)
  chmod 755 "$HUESNAP_WL_DIR"
  # sway refuses to run as root: as root it runs as nobody, in a runtime folder of that user's.
  local as_user=() compositor_runtime="$HUESNAP_WL_DIR/compositor"
  mkdir -m 0700 "$compositor_runtime"
  if [[ $(id -u) -eq 0 ]]; then
    chown 65534:65534 "$compositor_runtime"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  export XDG_RUNTIME_DIR="$HUESNAP_WL_DIR/runtime"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"

  # XWayland lets in only its own user: the exec line lets this one in too, then says which
  # display XWayland has.
  local shown="$compositor_runtime/display"
  cat >"$HUESNAP_WL_DIR/sway.conf" <<CONF
xwayland force
default_border none
default_floating_border none
focus_follows_mouse no
output * resolution ${width}x${height} position 0 0 scale $scale
for_window [class="huesnap"] floating enable, move position $window_at
exec sh -c 'xhost +si:localuser:$(id -un) >/dev/null && echo "\$DISPLAY" >$shown.new && mv $shown.new $shown'
CONF
  huesnap_wl_start sway env -i PATH="$PATH" HOME="$HUESNAP_WL_DIR" XDG_RUNTIME_DIR="$compositor_runtime" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_user[@]}" sway -c "$HUESNAP_WL_DIR/sway.conf"
  huesnap_wl_wait 30 "sway and XWayland" test -s "$shown" || return 1
  export DISPLAY
  DISPLAY=$(cat "$shown")
  local socket
  for socket in "$compositor_runtime"/wayland-*; do
    [[ -S $socket ]] && break
  done
  export WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway
  HUESNAP_SWAY_SOCKET=$(ls "$compositor_runtime"/sway-ipc.*.sock)

  huesnap_wl_start_bus bus || return 1
  export DBUS_SESSION_BUS_ADDRESS
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$HUESNAP_WL_DIR/bus.address")

  # The wlroots back end leaves at once without PipeWire.
  huesnap_wl_start pipewire pipewire
  huesnap_wl_wait 10 "PipeWire" test -S "$XDG_RUNTIME_DIR/pipewire-0" || return 1
  huesnap_wl_start portal-wlr /usr/libexec/xdg-desktop-portal-wlr
  huesnap_wl_start portal-gtk /usr/libexec/xdg-desktop-portal-gtk
  huesnap_wl_wait 20 "the portal's wlroots back end" \
    huesnap_bus_has org.freedesktop.impl.portal.desktop.wlr || return 1
  huesnap_wl_wait 20 "the portal's GTK back end" \
    huesnap_bus_has org.freedesktop.impl.portal.desktop.gtk || return 1
  huesnap_wl_start portal /usr/libexec/xdg-desktop-portal
  huesnap_wl_wait 20 "the desktop portal" huesnap_bus_has org.freedesktop.portal.Desktop || return 1
}

# huesnap_stop_portal: stops the desktop portal alone (the last process started).
huesnap_stop_portal() {
  local pid=${HUESNAP_WL_PIDS[-1]}
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  unset 'HUESNAP_WL_PIDS[-1]'
}

huesnap_stop_wayland() {
  local i pid
  # In the reverse order of their start: the portal before its back ends, the bus and sway.
  for ((i = ${#HUESNAP_WL_PIDS[@]} - 1; i >= 0; i--)); do
    pid=${HUESNAP_WL_PIDS[i]}
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  HUESNAP_WL_PIDS=()
  [[ -n ${HUESNAP_WL_DIR:-} ]] && rm -rf "$HUESNAP_WL_DIR"
  HUESNAP_WL_DIR=
}

# huesnap_wl_pixel <x> <y>: what the compositor shows at that pixel, as "r,g,b".
huesnap_wl_pixel() {
  grim -g "$1,$2 1x1" -t ppm - 2>/dev/null | tail -c 3 | od -An -tu1 | awk '{print $1 "," $2 "," $3}'
}

huesnap_swaymsg() { swaymsg -s "$HUESNAP_SWAY_SOCKET" "$@"; }
