# Sourced by tests: gives this shell a headless KDE Plasma Wayland desktop of its own: KWin
# (virtual output, software OpenGL) with XWayland, a private session bus, and the desktop
# portal with its KDE back end. The same functions as scripts/waylandsession.sh, so that the
# Wayland test helpers serve both desktops. Everything it starts is stopped, by PID, in
# huesnap_stop_wayland; KWin ends its XWayland itself.
#
# KWin lets a program use its screenshot interface only when an installed desktop file names
# the program and the interface: huesnap_start_wayland installs the program's own entry for
# HUESNAP_BIN, and one for the test's probe (HUESNAP_KWIN_PROBE), which reads the screen as
# KWin shows it.
#
# After huesnap_start_wayland: DISPLAY (XWayland), WAYLAND_DISPLAY (an absolute socket path),
# DBUS_SESSION_BUS_ADDRESS, XDG_RUNTIME_DIR, XDG_SESSION_TYPE=wayland, XDG_CURRENT_DESKTOP=KDE;
# HUESNAP_WL_DIR holds the logs; huesnap_wl_pixel X Y prints what KWin shows there as "r,g,b".
# The helpers to wait, start and stop (huesnap_wl_wait, huesnap_bus_has, huesnap_wl_start,
# huesnap_stop_portal, huesnap_stop_wayland) are those of sway's script.
source "$(dirname "${BASH_SOURCE[0]}")/waylandsession.sh"

HUESNAP_KDE_USER=65534

# huesnap_kde_as_user "$0" "$@": run as root, re-runs the calling script as an unprivileged
# user. KWin reads the executable of each caller of its screenshot interface from /proc,
# which it cannot for a root process, and the KDE portal runs as KWin's user: so does
# everything of the test. That user may not be able to enter the tree (a clone in a folder
# only root may enter, as mktemp -d makes it): the script runs from a copy of what it uses,
# in a folder anyone may read, removed when it ends.
huesnap_kde_as_user() {
  [[ $(id -u) -ne 0 ]] && return 0
  local as_user=(setpriv --reuid=$HUESNAP_KDE_USER --regid=$HUESNAP_KDE_USER --clear-groups)
  HUESNAP_KDE_STAGE=$(mktemp -d)
  trap 'rm -rf "$HUESNAP_KDE_STAGE"' EXIT
  huesnap_kde_stage "$HUESNAP_KDE_STAGE" "$1" || exit 1
  local script=$HUESNAP_KDE_SCRIPT
  if ! "${as_user[@]}" test -r "$script"; then
    echo "SKIP: user $HUESNAP_KDE_USER cannot read $script (the temporary folder)" >&2
    exit 77
  fi
  shift
  # The build's folder, where ctest starts the test, may be closed to that user too.
  cd "$HUESNAP_KDE_STAGE" || exit 1
  "${as_user[@]}" bash "$script" "$@" &
  local child=$! rc=0
  trap 'kill -TERM $child 2>/dev/null' TERM INT HUP
  # A signal ends the first wait early: the second waits for the test's own clean-up.
  wait "$child" || rc=$?
  if kill -0 "$child" 2>/dev/null; then
    rc=0
    wait "$child" || rc=$?
  fi
  exit "$rc"
}

# huesnap_kde_stage <folder> <script>: copies into the folder what the script reads and runs,
# readable by anyone: of the source tree its scripts, dist and e2e folders and the script's
# own; the program with the files it looks for beside itself; every other program a HUESNAP_*
# variable names; the sanitizers' suppression files. The variables then name the copies (so the program's desktop entry names
# the copy, as KWin sees it run). HUESNAP_KDE_SCRIPT: the script's copy.
huesnap_kde_stage() {
  local stage=$1 root name path folder
  root=$(readlink -f "$HUESNAP_ROOT")
  local script e2e
  script=$(readlink -f "$2") e2e=$(readlink -f "$HUESNAP_E2E")
  chmod 755 "$stage"
  mkdir -p "$stage/tree" "$stage/program" "$stage/tools"
  for folder in "$root/scripts" "$root/dist" "$e2e" "$(dirname "$script")"; do
    if [[ $folder != "$root"/* ]]; then
      echo "$folder is not in the source tree $root" >&2
      return 1
    fi
    path=$stage/tree/${folder#"$root"/}
    [[ -e $path ]] && continue
    mkdir -p "$(dirname "$path")" && cp -R "$folder" "$path" || return 1
  done
  for name in color16.txt help.html help.chm huesnap-clipboard-holder; do
    path=$(dirname "$HUESNAP_BIN")/$name
    if [[ -e $path ]]; then cp "$path" "$stage/program/" || return 1; fi
  done
  cp "$HUESNAP_BIN" "$stage/program/" || return 1
  for name in $(compgen -e HUESNAP_); do
    path=${!name}
    [[ $name != HUESNAP_BIN && $path == /* && -f $path && -x $path ]] || continue
    cp "$path" "$stage/tools/" || return 1
    export "$name=$stage/tools/$(basename "$path")"
  done
  # The sanitizers' suppression files, which they must read or they end the program.
  local options part parts
  for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    options=${!name:-}
    [[ $options == *suppressions=* ]] || continue
    IFS=: read -ra parts <<<"$options"
    options=
    for part in "${parts[@]}"; do
      if [[ $part == suppressions=/* ]]; then
        cp "${part#suppressions=}" "$stage/tools/$name.supp" || return 1
        part=suppressions=$stage/tools/$name.supp
      fi
      options+=${options:+:}$part
    done
    export "$name=$options"
  done
  # A clone made under a strict umask gives its files to root alone.
  chmod -R a+rX "$stage"
  HUESNAP_BIN=$stage/program/$(basename "$HUESNAP_BIN")
  export HUESNAP_BIN HUESNAP_ROOT="$stage/tree" HUESNAP_E2E="$stage/tree/${e2e#"$root"/}"
  HUESNAP_KDE_SCRIPT=$stage/tree/${script#"$root"/}
}

# huesnap_kde_desktop_file <id> <executable>: a desktop file that lets the executable use
# KWin's screenshot interface. KWin matches Exec against the caller's executable path.
huesnap_kde_desktop_file() {
  cat >"$XDG_DATA_HOME/applications/$1.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=$1
Exec=$(readlink -f "$2")
NoDisplay=true
X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2
DESKTOP
}

# huesnap_start_wayland [width height]: KWin's one virtual output at that size. (The scale
# and window place of the sway version do not apply: the program places its window itself.)
huesnap_start_wayland() {
  local width=${1:-1280} height=${2:-1024}
  HUESNAP_WL_DIR=$(mktemp -d)
  export HOME="$HUESNAP_WL_DIR/home" XDG_RUNTIME_DIR="$HUESNAP_WL_DIR/runtime"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
  # The KDE portal answers "cancelled" where the pictures folder is missing.
  mkdir -p "$HOME/Pictures" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/applications" "$XDG_CACHE_HOME"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  # The program's own entry, naming it by its full path as installing does.
  sed "s|Exec=huesnap|Exec=$(readlink -f "$HUESNAP_BIN")|" \
    "$(dirname "${BASH_SOURCE[0]}")/../dist/linux/example.huesnap.Huesnap.desktop" \
    >"$XDG_DATA_HOME/applications/example.huesnap.Huesnap.desktop"
  huesnap_kde_desktop_file example.huesnap.Probe "$HUESNAP_KWIN_PROBE"
  # No animations: a window shows at once, as it is.
  printf '[KDE]\nAnimationDurationFactor=0\n' >"$XDG_CONFIG_HOME/kdeglobals"

  huesnap_wl_start_bus bus || return 1
  export DBUS_SESSION_BUS_ADDRESS
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$HUESNAP_WL_DIR/bus.address")

  # The installed binary carries a file capability that a container's bounding set may lack
  # (exec then fails); a copy carries none.
  cp /usr/bin/kwin_wayland "$HUESNAP_WL_DIR/kwin_wayland"
  # KWin starts the program after it with DISPLAY set to its XWayland: that says which it is.
  local shown="$HUESNAP_WL_DIR/display"
  huesnap_wl_start kwin env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$HUESNAP_WL_DIR/kwin_wayland" --virtual --xwayland --no-lockscreen \
    --width "$width" --height "$height" --socket huesnap-kde \
    "sh -c 'echo \"\$DISPLAY\" >$shown.new && mv $shown.new $shown'"
  huesnap_wl_wait 30 "KWin and XWayland" test -s "$shown" || return 1
  export DISPLAY
  DISPLAY=$(cat "$shown")
  export WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/huesnap-kde" XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE
  huesnap_wl_wait 20 "KWin's screenshot interface" huesnap_bus_has org.kde.KWin.ScreenShot2 || return 1

  # The portal, for what KWin does not offer; its KDE back end is a Wayland client.
  huesnap_wl_start portal-kde env QT_QPA_PLATFORM=wayland \
    /usr/lib/x86_64-linux-gnu/libexec/xdg-desktop-portal-kde
  huesnap_wl_wait 20 "the portal's KDE back end" \
    huesnap_bus_has org.freedesktop.impl.portal.desktop.kde || return 1
  huesnap_wl_start portal /usr/libexec/xdg-desktop-portal
  huesnap_wl_wait 20 "the desktop portal" huesnap_bus_has org.freedesktop.portal.Desktop || return 1
}

# huesnap_wl_pixel <x> <y>: what KWin shows at that pixel, as "r,g,b".
huesnap_wl_pixel() { "$HUESNAP_KWIN_PROBE" pixel "$1" "$2" 2>/dev/null; }
