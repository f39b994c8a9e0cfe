# Helpers of the picking end-to-end tests; sourced after lib.sh. HUESNAP_PATTERN is the
# pattern program, which gives every screen pixel a colour of its own:
#   red = x mod 256, green = y mod 256, blue = x / 256 + 8 * (y / 256).

# pattern_rgb <x> <y> [flipped]: the pattern's colour at screen pixel x, y as "r,g,b".
pattern_rgb() {
  local r=$(($1 & 255)) g=$(($2 & 255)) b=$((($1 >> 8) + 8 * ($2 >> 8)))
  if [[ ${3:-} == flipped ]]; then r=$((255 - r)) g=$((255 - g)) b=$((255 - b)); fi
  echo "$r,$g,$b"
}

# pattern_html <x> <y> [flipped]: the colour as the HTML field shows it.
pattern_html() {
  local r g b
  IFS=, read -r r g b <<<"$(pattern_rgb "$1" "$2" "${3:-}")"
  printf '#%02X%02X%02X\n' "$r" "$g" "$b"
}

# start_pattern: shows the pattern over the whole screen and waits until it is there.
start_pattern() {
  PATTERN_IN="$HUESNAP_X_DIR/pattern.in"
  PATTERN_LOG="$HUESNAP_X_DIR/pattern.log"
  mkfifo "$PATTERN_IN"
  "$HUESNAP_PATTERN" ${PATTERN_ARGS:-} <"$PATTERN_IN" >"$PATTERN_LOG" 2>&1 &
  E2E_PIDS+=("$!")
  exec {PATTERN_FD}>"$PATTERN_IN"
  wait_until 30 pixel_is 300 200 "$(pattern_rgb 300 200)" ||
    fail "pattern not on the screen: 300,200 shows $(pixel_at 300 200); $(tail -n 3 "$PATTERN_LOG")"
}

# show_root_pattern <ppm file>: the pattern as the root window's picture (1920 x 1080), for
# programs that cannot run the pattern program (a Windows build under wine).
show_root_pattern() {
  python3 - "$1" <<'PY'
import sys
w, h = 1920, 1080
with open(sys.argv[1], "wb") as f:
    f.write(b"P6\n%d %d\n255\n" % (w, h))
    for y in range(h):
        line = bytearray(3 * w)
        line[0::3] = bytes(x & 255 for x in range(w))
        line[1::3] = bytes([y & 255]) * w
        line[2::3] = bytes((x >> 8) + 8 * (y >> 8) for x in range(w))
        f.write(line)
PY
  display -window root "$1" 2>/dev/null || true
}

# flip_pattern: the pattern repaints itself with every channel flipped.
flip_pattern() {
  echo flip >&"$PATTERN_FD"
  wait_until 10 grep -q "painted flipped" "$PATTERN_LOG" || fail "pattern did not repaint"
}

# expect_copy <text> <what>: F6 copies the current value field; waits for <text> on the
# clipboard.
expect_copy() {
  xdotool key F6
  wait_until 10 clipboard_is "$1" || fail "$2: copied '$(clipboard)', expected '$1'"
}

# expect_window <"x y w h"> <what>
expect_window() {
  wait_until 10 window_is "$1" || fail "$2: window at '$(window_geometry "$WIN")', expected '$1'"
}

# shot_pixel <png> <x> <y>: one pixel of a screenshot as "r,g,b".
shot_pixel() {
  /usr/bin/convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- |
    sed -n 's/^0,0: (\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# expect_magnifier <png> <window x> <window y> <scale> <x> <y> <c> <i,j ...>: in a screenshot,
# the magnifier's picture pixels i,j show the pattern pixels that the 2c square around x, y
# gives them. The picture lies at 13, 27 in the window; each of its pixels covers <scale>
# device pixels each way, and is read at its centre.
expect_magnifier() {
  local png=$1 wx=$2 wy=$3 scale=$4 x=$5 y=$6 c=$7
  shift 7
  local ij i j want got px py
  for ij in "$@"; do
    IFS=, read -r i j <<<"$ij"
    want=$(pattern_rgb $((x - c + i * 2 * c / 101)) $((y - c + j * 2 * c / 101)))
    px=$(awk -v o="$wx" -v i="$i" -v s="$scale" 'BEGIN { print o + int((13 + i + 0.5) * s) }')
    py=$(awk -v o="$wy" -v j="$j" -v s="$scale" 'BEGIN { print o + int((27 + j + 0.5) * s) }')
    got=$(shot_pixel "$png" "$px" "$py")
    [[ $got == "$want" ]] || fail "magnifier pixel $i,$j (at $px,$py) is $got, expected $want"
  done
}
