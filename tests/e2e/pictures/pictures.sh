set -euo pipefail
# The script that makes the README's pictures still works with the program as it is: both
# pictures come out, of their sizes, the picking one showing a colour other than the
# window's colour at start.
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
bash "$HUESNAP_ROOT/scripts/pictures" "$out" >"$out/log" 2>&1 || { cat "$out/log" >&2; exit 1; }
size() { /usr/bin/identify -format '%wx%h' "$1"; }
[[ $(size "$out/main-window.png") == 128x462 ]] || { echo "FAIL: main window $(size "$out/main-window.png")"; exit 1; }
[[ $(size "$out/picking.png") == 560x502 ]] || { echo "FAIL: picking $(size "$out/picking.png")"; exit 1; }
# The swatch in each: the start colour, then the picked one.
swatch() { /usr/bin/convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | sed -n 's/^0,0: (\([0-9,]*\)).*/\1/p'; }
[[ $(swatch "$out/main-window.png" 63 161) == 16,116,192 ]] || { echo "FAIL: main window swatch"; exit 1; }
picked=$(swatch "$out/picking.png" $((63 + 430)) $((161 + 20)))
[[ -n $picked && $picked != 16,116,192 ]] || { echo "FAIL: picking swatch $picked"; exit 1; }
echo "PASS"
