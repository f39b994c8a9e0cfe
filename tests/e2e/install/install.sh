set -euo pipefail
# Installed like a desktop program: the program in a folder of its own with its colour file
# beside it, a launcher on the PATH, the desktop entry, metainfo and icons of every size;
# started by its name from another working folder it finds its colour file (no error box
# comes first) and shows its window.
source "$HUESNAP_E2E/lib.sh"
huesnap_start_x
build=$(dirname "$HUESNAP_BIN")
prefix=$HUESNAP_X_DIR/prefix
id=example.huesnap.Huesnap
cmake --install "$build" --prefix "$prefix" >"$HUESNAP_X_DIR/install.log" || {
  cat "$HUESNAP_X_DIR/install.log" >&2
  fail "install failed"
}

[[ -L $prefix/bin/huesnap ]] || fail "the launcher is not a link"
[[ $(readlink "$prefix/bin/huesnap") == ../lib/huesnap/huesnap ]] ||
  fail "the launcher points at $(readlink "$prefix/bin/huesnap")"
[[ -x $prefix/lib/huesnap/huesnap ]] || fail "no program in lib/huesnap"
[[ -x $prefix/lib/huesnap/huesnap-clipboard-holder ]] || fail "no clipboard holder beside the program"
cmp -s "$prefix/lib/huesnap/color16.txt" "$HUESNAP_ROOT/dist/color16.txt" ||
  fail "the colour file is not beside the program"
[[ -f $prefix/share/applications/$id.desktop ]] || fail "no desktop entry"
[[ -f $prefix/share/metainfo/$id.metainfo.xml ]] || fail "no metainfo"
grep -q 'release version="1.1.0.0"' "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "metainfo does not carry the version"
for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
  [[ -f $icon ]] || fail "no ${size}px icon"
  dims=$(/usr/bin/identify -format '%m %wx%h' "$icon")
  [[ $dims == "PNG ${size}x$size" ]] || fail "${size}px icon is $dims"
done

# Started by name from the root folder, through the link.
cd /
PATH="$prefix/bin:$PATH" huesnap </dev/null >"$HUESNAP_X_DIR/app.log" 2>&1 &
APP_PID=$!
E2E_PIDS+=("$APP_PID")
wait_for_main_window
# An error box about a missing colour file would carry the same title and come first.
read -r x y w h < <(window_geometry "$WIN")
[[ "$x $y $w $h" == "651 35 128 462" ]] || fail "first window at $x,$y size ${w}x$h"
[[ $(xdotool search --onlyvisible --name '^Huesnap 1\.1$' | wc -l) -eq 1 ]] || fail "more than one window"
xdotool mousemove $((x + 1 + 105 + 9)) $((y + 1 + 9)) click 1
expect_clean_exit exit
echo "PASS"
