set -euo pipefail
# Installed like a desktop program: the program in a folder of its own with its colour file
# beside it, a launcher on the PATH, the desktop entry, metainfo and icons of every size;
# started by its name from another working folder it finds its colour file (no error box
# comes first) and shows its window.
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/opener.sh"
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
cmp -s "$prefix/lib/huesnap/help.html" "$HUESNAP_ROOT/dist/help/help.html" ||
  fail "the help page is not beside the program"
if command -v chmcmd >/dev/null; then
  [[ $(head -c 4 "$prefix/lib/huesnap/help.chm") == ITSF ]] || fail "no compiled help beside the program"
fi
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
install_fake_opener
run_installed() {
  cd /
  PATH="$prefix/bin:$PATH" huesnap </dev/null >"$HUESNAP_X_DIR/app.log" 2>&1 &
  APP_PID=$!
  E2E_PIDS+=("$APP_PID")
  wait_for_main_window
  # An error box about a missing colour file would carry the same title and come first.
  read -r x y w h < <(window_geometry "$WIN")
  [[ "$x $y $w $h" == "651 35 128 462" ]] || fail "first window at $x,$y size ${w}x$h"
  [[ $(xdotool search --onlyvisible --name '^Huesnap 1\.1$' | wc -l) -eq 1 ]] || fail "more than one window"
}
# help_opens <file>: the help image hands the installed file to the desktop's opener.
help_opens() {
  : >"$OPENED_LOG"
  xdotool mousemove $((651 + 1 + 42 + 9)) $((35 + 1 + 9)) click 1
  wait_until 10 opened_is "file://$prefix/lib/huesnap/$1" || fail "help opened: $(opened_lines)"
}
exit_installed() {
  xdotool mousemove $((651 + 1 + 105 + 9)) $((35 + 1 + 9)) click 1
  expect_clean_exit exit
}

# No program for compiled help here: the web page opens.
export XDG_DATA_HOME=$HUESNAP_X_DIR/data XDG_CONFIG_HOME=$HUESNAP_X_DIR/config
run_installed
help_opens help.html
exit_installed
# Once a viewer for compiled help is installed, the compiled help opens.
if [[ -f $prefix/lib/huesnap/help.chm ]]; then
  mkdir -p "$XDG_DATA_HOME/applications"
  printf '[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %%f\nMimeType=application/vnd.ms-htmlhelp;\n' \
    >"$XDG_DATA_HOME/applications/chm-viewer.desktop"
  run_installed
  help_opens help.chm
  exit_installed
fi
echo "PASS"
