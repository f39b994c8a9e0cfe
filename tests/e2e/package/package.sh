set -euo pipefail
# cpack makes a Debian package with its dependencies from dpkg-shlibdeps and every file of
# the program; lintian finds no error in it; apt-get installs it; the installed program
# starts by its name and shows its window at its place; removing the package leaves none
# of its files behind.
source "$HUESNAP_E2E/lib.sh"
if [[ $(id -u) -ne 0 ]]; then
  echo "SKIP: installing a package needs root"
  exit 77
fi
huesnap_start_x
work=$HUESNAP_X_DIR/package

"$HUESNAP_CPACK" -G DEB --config "$HUESNAP_BUILD/CPackConfig.cmake" -B "$work" \
  >"$HUESNAP_X_DIR/cpack.log" 2>&1 || { cat "$HUESNAP_X_DIR/cpack.log" >&2; fail "cpack failed"; }
deb=$(find "$work" -maxdepth 1 -name 'huesnap_*.deb')
[[ $(wc -l <<<"$deb") -eq 1 && -f $deb ]] || fail "no single package: $deb"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libxcb1; do
  [[ $depends == *"$lib ("* || $depends == *"$lib,"* || $depends == *"$lib" ]] ||
    fail "no dependency on $lib: $depends"
done
files=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
for f in /usr/bin/huesnap /usr/lib/huesnap/huesnap /usr/lib/huesnap/huesnap-clipboard-holder \
  /usr/lib/huesnap/color16.txt /usr/lib/huesnap/help.html \
  /usr/share/applications/example.huesnap.Huesnap.desktop \
  /usr/share/metainfo/example.huesnap.Huesnap.metainfo.xml \
  /usr/share/icons/hicolor/48x48/apps/example.huesnap.Huesnap.png \
  /usr/share/doc/huesnap/copyright /usr/share/man/man1/huesnap.1.gz; do
  grep -qx "$f" <<<"$files" || fail "$f is not in the package"
done
if command -v chmcmd >/dev/null; then
  grep -qx /usr/lib/huesnap/help.chm <<<"$files" || fail "help.chm is not in the package"
fi

lintian --fail-on error "$deb" >"$HUESNAP_X_DIR/lintian.log" 2>&1 ||
  { cat "$HUESNAP_X_DIR/lintian.log" >&2; fail "lintian found errors"; }

# The system's package database is one for every build and worktree: one at a time.
lock_dir=/run/lock
[[ -d $lock_dir ]] || lock_dir=/tmp
exec {lock}>"$lock_dir/huesnap-package-test.lock"
flock -w 600 "$lock" || fail "the package test lock stayed taken"
if dpkg-query -W -f='${Status}' huesnap 2>/dev/null | grep -q "ok installed"; then
  echo "SKIP: a huesnap package is installed on this system already; it is left alone"
  exit 77
fi
# What was not there before the package came must be gone after it.
new_paths=()
while read -r f; do
  [[ -n $f && $f != / && ! -e $f && ! -L $f ]] && new_paths+=("$f")
done <<<"$files"

remove_package() {
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 remove --purge -y -qq huesnap \
    </dev/null >>"$HUESNAP_X_DIR/apt.log" 2>&1
}
trap 'remove_package || true; e2e_cleanup' EXIT
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
  --no-install-recommends "$deb" </dev/null >"$HUESNAP_X_DIR/apt.log" 2>&1 ||
  { cat "$HUESNAP_X_DIR/apt.log" >&2; fail "apt-get could not install the package"; }
[[ $(readlink -f "$(command -v huesnap)") == /usr/lib/huesnap/huesnap ]] ||
  fail "huesnap on the PATH is $(command -v huesnap)"

cd /
env -u LD_LIBRARY_PATH huesnap </dev/null >"$HUESNAP_X_DIR/app.log" 2>&1 &
APP_PID=$!
E2E_PIDS+=("$APP_PID")
E2E_LOG=$HUESNAP_X_DIR/app.log
wait_for_main_window
[[ $(window_geometry "$WIN") == "651 35 128 462" ]] || fail "window at $(window_geometry "$WIN")"
xdotool mousemove $((651 + 1 + 105 + 9)) $((35 + 1 + 9)) click 1
expect_clean_exit exit

remove_package || { cat "$HUESNAP_X_DIR/apt.log" >&2; fail "apt-get could not remove the package"; }
! dpkg-query -W -f='${Status}' huesnap 2>/dev/null | grep -q "ok installed" || fail "still installed"
for f in "${new_paths[@]}"; do
  [[ ! -e $f && ! -L $f ]] || fail "$f was left behind"
done
echo "PASS"
