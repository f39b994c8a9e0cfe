# Sourced by tests: gives this shell a headless GNOME desktop of its own, as a user of a GNOME
# Wayland session has it: gnome-shell (headless, one virtual monitor) with XWayland, a private
# session bus, the permission store and the desktop portal with its GNOME back end. The
# functions are those of waylandsession.sh (huesnap_start_wayland, huesnap_stop_portal,
# huesnap_stop_wayland, huesnap_wl_pixel), so the Wayland tests' helpers work on both.
#
# After huesnap_start_wayland: as in waylandsession.sh, and HUESNAP_SHELL_HOME is the shell
# user's home (where its screenshots land); huesnap_wl_key NAME presses a key on the seat's
# keyboard (Tab, Return, Escape), which goes to the shell's own dialogs; huesnap_wl_selection
# prints the compositor's clipboard.
# HUESNAP_SHELL_PROBE is the probe program the GNOME tests build (tests/e2e/gnome).
source "$(dirname "${BASH_SOURCE[0]}")/waylandsession.sh"

# huesnap_start_wayland [width height [scale [window x y]]]: scale and window place are the
# program's own on GNOME (mutter honours the place a program asks for); they are ignored.
huesnap_start_wayland() {
  local width=${1:-1280} height=${2:-1024}
  HUESNAP_WL_DIR=$(mktemp -d)
  chmod 755 "$HUESNAP_WL_DIR"
  # gnome-shell as root would be the whole system's: as root it runs as nobody.
  local as_user=() owner
  if [[ $(id -u) -eq 0 ]]; then as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
  owner=$([[ $(id -u) -eq 0 ]] && echo 65534:65534 || echo "$(id -u):$(id -g)")
  local compositor_runtime="$HUESNAP_WL_DIR/compositor"
  HUESNAP_SHELL_HOME="$HUESNAP_WL_DIR/home"
  mkdir -m 0700 "$compositor_runtime"
  mkdir -p "$HUESNAP_SHELL_HOME/.config/glib-2.0/settings" "$HUESNAP_SHELL_HOME/.local/share/gnome-shell" \
    "$HUESNAP_SHELL_HOME/probe"
  # No idle, lock, animations, banners or first-run tours; the notice that the screen cannot
  # lock without a display manager counts as shown.
  cat >"$HUESNAP_SHELL_HOME/.config/glib-2.0/settings/keyfile" <<'KEYFILE'
[org/gnome/desktop/session]
idle-delay=uint32 0
[org/gnome/desktop/screensaver]
lock-enabled=false
idle-activation-enabled=false
[org/gnome/desktop/lockdown]
disable-lock-screen=true
[org/gnome/desktop/interface]
enable-animations=false
[org/gnome/desktop/notifications]
show-banners=false
[org/gnome/shell]
welcome-dialog-last-shown-version='999'
KEYFILE
  touch "$HUESNAP_SHELL_HOME/.local/share/gnome-shell/lock-warning-shown"
  chown -R "$owner" "$compositor_runtime" "$HUESNAP_SHELL_HOME"
  export XDG_RUNTIME_DIR="$HUESNAP_WL_DIR/runtime"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"

  # The session bus, and an empty one as the system bus (gnome-shell ends without one); the
  # shell's user and ours both use them.
  local bus
  for bus in bus system-bus; do
    huesnap_wl_start_bus "$bus" 's|<policy context="default">|&<allow user="*"/>|' || return 1
  done
  export DBUS_SESSION_BUS_ADDRESS
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$HUESNAP_WL_DIR/bus.address")

  huesnap_wl_start gnome-shell env -i PATH="$PATH" HOME="$HUESNAP_SHELL_HOME" \
    XDG_RUNTIME_DIR="$compositor_runtime" XDG_CONFIG_HOME="$HUESNAP_SHELL_HOME/.config" \
    XDG_DATA_HOME="$HUESNAP_SHELL_HOME/.local/share" GSETTINGS_BACKEND=keyfile \
    DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" \
    DBUS_SYSTEM_BUS_ADDRESS="$(head -n 1 "$HUESNAP_WL_DIR/system-bus.address")" \
    XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME \
    "${as_user[@]}" gnome-shell --headless --wayland --virtual-monitor "${width}x${height}"
  local log="$HUESNAP_WL_DIR/gnome-shell.log"
  huesnap_wl_wait 60 "gnome-shell" grep -q "GNOME Shell started" "$log" || return 1
  huesnap_wl_wait 20 "XWayland" grep -q "Using public X11 display" "$log" || return 1
  export DISPLAY XAUTHORITY WAYLAND_DISPLAY="$compositor_runtime/wayland-0"
  DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log" | head -n 1)
  XAUTHORITY=$(ls "$compositor_runtime"/.mutter-Xwaylandauth.*)
  export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
  # The shell starts in its overview, which covers the windows.
  huesnap_wl_wait 20 "the closed overview" huesnap_close_overview || return 1

  # The seat's keyboard: the shell's dialogs take keys from it, and a Wayland program needs
  # one to read the clipboard.
  mkfifo "$HUESNAP_WL_DIR/keyboard.in"
  "$HUESNAP_SHELL_PROBE" keyboard <"$HUESNAP_WL_DIR/keyboard.in" >>"$HUESNAP_WL_DIR/keyboard.log" 2>&1 &
  HUESNAP_WL_PIDS+=("$!")
  exec {HUESNAP_KEYBOARD_FD}>"$HUESNAP_WL_DIR/keyboard.in"
  huesnap_wl_wait 10 "the seat's keyboard" grep -q ready "$HUESNAP_WL_DIR/keyboard.log" || return 1

  # The permission store keeps its answers in a folder of this run, not in the user's.
  mkdir "$HUESNAP_WL_DIR/data"
  huesnap_wl_start permission-store env XDG_DATA_HOME="$HUESNAP_WL_DIR/data" \
    /usr/libexec/xdg-permission-store --replace
  huesnap_wl_wait 20 "the permission store" \
    huesnap_bus_has org.freedesktop.impl.portal.PermissionStore || return 1
  HOME="$HUESNAP_WL_DIR" huesnap_wl_start portal-gnome /usr/libexec/xdg-desktop-portal-gnome
  huesnap_wl_wait 20 "the portal's GNOME back end" \
    huesnap_bus_has org.freedesktop.impl.portal.desktop.gnome || return 1
  HOME="$HUESNAP_WL_DIR" huesnap_wl_start portal /usr/libexec/xdg-desktop-portal
  huesnap_wl_wait 20 "the desktop portal" huesnap_bus_has org.freedesktop.portal.Desktop || return 1
}

huesnap_shell_call() {
  gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
    --method org.freedesktop.DBus.Properties."$1" org.gnome.Shell OverviewActive "${@:2}"
}
huesnap_close_overview() {
  huesnap_shell_call Set '<false>' && [[ $(huesnap_shell_call Get) == '(<false>,)' ]]
}

# huesnap_set_screenshot_permission <yes|no|none>: what the store says of screenshots by
# programs without an app id; none: nothing, so the portal asks.
huesnap_set_screenshot_permission() {
  local store=(gdbus call --session --dest org.freedesktop.impl.portal.PermissionStore
    --object-path /org/freedesktop/impl/portal/PermissionStore)
  if [[ $1 == none ]]; then
    "${store[@]}" --method org.freedesktop.impl.portal.PermissionStore.Delete screenshot screenshot \
      >/dev/null 2>&1 || true
  else
    "${store[@]}" --method org.freedesktop.impl.portal.PermissionStore.SetPermission \
      screenshot true screenshot "" "['$1']" >/dev/null
  fi
}

# huesnap_screenshot_permission: the store's permissions of the screenshot entry, or nothing.
huesnap_screenshot_permission() {
  gdbus call --session --dest org.freedesktop.impl.portal.PermissionStore \
    --object-path /org/freedesktop/impl/portal/PermissionStore \
    --method org.freedesktop.impl.portal.PermissionStore.Lookup screenshot screenshot 2>/dev/null |
    sed -n "s/^({'': \[\([^]]*\)\]}.*/\1/p"
}

# huesnap_wl_selection: the compositor's clipboard text, as Wayland programs are offered it.
# (While a window that stays on top covers the screen, mutter gives no new window the focus,
# so wl-paste cannot read it then.)
huesnap_wl_selection() {
  : >"$HUESNAP_WL_DIR/keyboard.log"
  echo paste >&"$HUESNAP_KEYBOARD_FD"
  huesnap_wl_wait 5 "the compositor's clipboard" grep -q '^pasted' "$HUESNAP_WL_DIR/keyboard.log" &&
    sed -n 's/^pasted \{0,1\}//p' "$HUESNAP_WL_DIR/keyboard.log" | head -n 1
}

huesnap_wl_key() {
  echo "$1" >&"$HUESNAP_KEYBOARD_FD"
  huesnap_wl_wait 5 "the key $1" grep -q "sent $1" "$HUESNAP_WL_DIR/keyboard.log"
  : >"$HUESNAP_WL_DIR/keyboard.log"
}

# huesnap_wl_pixel <x> <y>: what the compositor shows at that pixel, as "r,g,b".
huesnap_wl_pixel() {
  "$HUESNAP_SHELL_PROBE" pixel "$1" "$2" "$HUESNAP_SHELL_HOME/probe" 2>/dev/null
}
