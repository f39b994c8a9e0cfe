set -euo pipefail
# The package on the smallest Debian system there is: installed with apt-get
# --no-install-recommends into a fresh minbase system, the program shows its window
# pixel for pixel as it does on this full system (the same faces, so the same layout),
# and with the recommended xdg-utils added, Help reaches the browser.
#
# The minbase system comes from Debian's mirror once a week and is kept, with the packages
# apt fetched into it, in ~/.cache/huesnap/minbase-<date>; after that a run needs no network.
source "$HUESNAP_E2E/lib.sh"
if [[ $(id -u) -ne 0 ]]; then
  echo "SKIP: a system in a chroot needs root"
  exit 77
fi
# The whole run in a mount namespace of its own: the minbase system lives in a tmpfs that
# ends with the run, however it ends, and is quick to fill and to drop.
if [[ -z ${HUESNAP_MINBASE_NS:-} ]]; then
  exec unshare --mount --propagation private env HUESNAP_MINBASE_NS=1 bash "$0"
fi
mirror=http://deb.debian.org/debian
mirror_reachable() { timeout 20 bash -c 'exec 3<>/dev/tcp/deb.debian.org/80' 2>/dev/null; }
skip_offline() {
  echo "SKIP: $1, and $mirror cannot be reached"
  exit 77
}
huesnap_start_x
work=$HUESNAP_X_DIR/minbase
mkdir -p "$work"

"$HUESNAP_CPACK" -G DEB --config "$HUESNAP_BUILD/CPackConfig.cmake" -B "$work/deb" \
  >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(find "$work/deb" -maxdepth 1 -name 'huesnap_*.deb')
[[ $(wc -l <<<"$deb") -eq 1 && -f $deb ]] || fail "no single package: $deb"

# One cache for every build and worktree: one run at a time makes or changes it.
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/huesnap
mkdir -p "$cache_root"
exec {lock}>"$cache_root/minbase.lock"
flock -w 900 "$lock" || fail "the minbase cache lock stayed taken"
cache=$(find "$cache_root" -maxdepth 1 -name 'minbase-*' -type d -mtime -7 | sort | tail -n1)
if [[ -z $cache || ! -f $cache/minbase.tar ]]; then
  mirror_reachable || skip_offline "no minbase system is cached"
  cache=$cache_root/minbase-$(date -u +%Y%m%d)
  rm -rf "$cache"
  mkdir -p "$cache/archives/partial"
  # The package lists stay in it, so that apt installs from the cached archives offline.
  mmdebstrap --variant=minbase --skip=cleanup/apt/lists --format=tar bookworm \
    "$cache/minbase.tar.part" "$mirror" >"$work/mmdebstrap.log" 2>&1 ||
    { cat "$work/mmdebstrap.log" >&2; fail "mmdebstrap failed"; }
  mv "$cache/minbase.tar.part" "$cache/minbase.tar"
  find "$cache_root" -maxdepth 1 -name 'minbase-*' -type d ! -path "$cache" -exec rm -rf {} +
fi
echo "minbase system: $cache"
root=$work/root
mkdir "$root"
mount -t tmpfs -o size=4G,mode=0755 minbase "$root"
# Lazily: the programs still running in it go only when the cleanup stops them.
trap 'umount -l "$root" || true; e2e_cleanup' EXIT
tar -C "$root" -xf "$cache/minbase.tar"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root/tmp/.X11-unix" "$root/tmp/deb"
cp "$deb" "$root/tmp/deb/"

# in_minbase <command...>: runs in the minbase system, with mounts of its own that end with
# it; the display's socket is bound into it.
in_minbase() {
  unshare --mount --pid --fork --kill-child --propagation private \
    bash -c 'root=$1 archives=$2
      shift 2
      mount -t proc proc "$root/proc" && mount --rbind /dev "$root/dev" &&
        mount --bind "$archives" "$root/var/cache/apt/archives" &&
        mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" || exit 1
      exec chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"' \
    in_minbase "$root" "$cache/archives" "$@"
}
minbase_apt() {
  in_minbase DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y \
    --no-install-recommends "$@" </dev/null >>"$work/apt.log" 2>&1
}
apt_install() {
  minbase_apt "$@" && return 0
  mirror_reachable || skip_offline "apt-get needs packages that are not cached"
  cat "$work/apt.log" >&2
  fail "apt-get could not install $* in the minbase system"
}
apt_install "/tmp/deb/${deb##*/}"
fonts=$(in_minbase dpkg-query -W -f='${db:Status-Status} ${Package}\n' 'fonts-*' |
  awk '$1 == "installed" {print $2}')
echo "fonts in the minbase system: ${fonts//$'\n'/ }"
# Help's opener, for the end; it brings no face of its own.
apt_install xdg-utils
flock -u "$lock"
mkdir -m 0700 "$root/tmp/runtime"

# capture <file>: the main window's pixels, as raw RGB.
capture() { /usr/bin/import -window root -crop "$size+$x+$y" -depth 8 rgb:"$1"; }
# Qt shows the whole window in one flush; the title bar's blue says it has come.
painted() { pixel_is $((x + 20)) $((y + 3)) 15,112,191; }
close_window() {
  xdotool mousemove $((x + 1 + 105 + 9)) $((y + 1 + 9)) click 1
  expect_clean_exit "a click on close"
  xdotool mousemove 1500 900  # nothing of the next window is under the pointer
}
# The caret of the zoom field blinks: the window has one picture per phase of it.
frame_known() {
  local f
  for f in "$work"/full-*.rgb; do cmp -s "$1" "$f" && return 0; done
  return 1
}

xdotool mousemove 1500 900
# The same package on this system: its files, this system's libraries and faces.
dpkg-deb -x "$deb" "$work/full"
mkdir -p "$work/home"
cd "$work"
E2E_LOG=$work/full.log
HOME=$work/home "$work/full/usr/lib/huesnap/huesnap" </dev/null >"$E2E_LOG" 2>&1 &
APP_PID=$!
E2E_PIDS+=("$APP_PID")
wait_for_main_window
read -r x y w h < <(window_geometry "$WIN")
geometry=$(window_geometry "$WIN")
size=${w}x$h
wait_until 20 painted || fail "the window was never painted"
# Both phases of the caret: pictures until two differ, for at least 2 s.
frames=0
start=$SECONDS
deadline=$((SECONDS + 30))
while ((SECONDS < deadline)); do
  capture "$work/frame.rgb"
  frame_known "$work/frame.rgb" || mv "$work/frame.rgb" "$work/full-$((frames++)).rgb"
  ((frames >= 2 && SECONDS - start >= 2)) && break
  sleep 0.1
done
close_window

E2E_LOG=$work/minbase.log
in_minbase DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=/tmp/runtime huesnap \
  </dev/null >"$E2E_LOG" 2>&1 &
APP_PID=$!
E2E_PIDS+=("$APP_PID")
wait_for_main_window 60
[[ $(window_geometry "$WIN") == "$geometry" ]] ||
  fail "the window is at $(window_geometry "$WIN") there, at $geometry here"
wait_until 20 painted || fail "the window was never painted in the minbase system"
# Every picture of the window there is one of those here, and each of those comes.
seen=()
deadline=$((SECONDS + 30))
while ((SECONDS < deadline)); do
  capture "$work/frame.rgb"
  match=
  for f in "$work"/full-*.rgb; do cmp -s "$work/frame.rgb" "$f" && match=$f; done
  if [[ -z $match ]]; then
    differ=$(compare -metric AE -size "$size" -depth 8 "rgb:$work/frame.rgb" \
      "rgb:$work/full-0.rgb" null: 2>&1 || true)
    fail "the window in the minbase system differs from this system's in $differ pixels"
  fi
  [[ " ${seen[*]} " == *" $match "* ]] || seen+=("$match")
  ((${#seen[@]} == frames)) && break
  sleep 0.1
done
((${#seen[@]} == frames)) || fail "only ${#seen[@]} of the $frames pictures of the window came"

[[ $(dpkg-deb -f "$deb" Recommends) == *xdg-utils* ]] ||
  fail "the package does not recommend xdg-utils: $(dpkg-deb -f "$deb" Recommends)"
# Help hands its page to xdg-open, which hands it to the browser: here one that records it.
close_window
cat >"$root/tmp/browser" <<'SCRIPT'
#!/bin/sh
printf '%s\n' "$@" >>/tmp/opened
SCRIPT
chmod +x "$root/tmp/browser"
in_minbase DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=/tmp/runtime BROWSER=/tmp/browser \
  huesnap </dev/null >"$E2E_LOG" 2>&1 &
APP_PID=$!
E2E_PIDS+=("$APP_PID")
wait_for_main_window 60
wait_until 20 painted || fail "the window was never painted in the minbase system"
xdotool mousemove $((x + 1 + 42 + 9)) $((y + 1 + 9)) click 1  # the help image
opened() { [[ $(cat "$root/tmp/opened" 2>/dev/null) == "file:///usr/lib/huesnap/help.html" ]]; }
wait_until 20 opened || fail "Help opened: $(cat "$root/tmp/opened" 2>/dev/null)"
close_window
echo "PASS"
