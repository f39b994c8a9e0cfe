set -euo pipefail
# The program as a screen reader meets it, through AT-SPI on a private session bus: every
# control has a name and a role that say what it is, the title-bar images are buttons with
# their hints as descriptions, a value field reports the text of the colour just picked, and
# a button's press action does what its click does.
source "$HUESNAP_E2E/lib.sh"
huesnap_start_x
atspi() { /usr/bin/python3 "$HUESNAP_E2E/accessibility/atspi.py" "$@"; }

# A session bus of this test's own; the accessibility bus is started from it on demand.
bus_file=$HUESNAP_X_DIR/session-bus
dbus-daemon --session --nofork --print-address=3 3>"$bus_file" >/dev/null 2>&1 &
E2E_PIDS+=($!)
wait_until 10 test -s "$bus_file" || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$bus_file")
# What a screen reader does when it starts: tell every program that one is listening.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
  >/dev/null || fail "could not reach the accessibility bus"

# One colour over the whole root window, to pick from.
/usr/bin/convert -size 1920x1080 xc:'#3A7F1C' "$HUESNAP_X_DIR/desktop.png"
/usr/bin/display -window root "$HUESNAP_X_DIR/desktop.png" &
E2E_PIDS+=($!)
wait_until 20 pixel_is 5 5 58,127,28 || fail "the desktop colour did not show"

start_active_program
atspi tree || fail "accessible tree"
[[ $(atspi text "HTML colour") == "#1074C0" ]] || fail "HTML colour at start: $(atspi text "HTML colour")"

xdotool key F5
wait_until 10 geometry_is "$WIN" "0 0 1920 1080" || fail "picking did not start"
xdotool mousemove 300 500 mousemove 301 500 click 1
wait_until 10 geometry_is "$WIN" "651 35 128 462" || fail "picking did not end"
for row in "HTML colour=#3A7F1C" "Red=58" "Green=127" "Blue=28" "VB colour=&H001C7F3A&"; do
  name=${row%%=*} want=${row#*=}
  got=$(atspi text "$name")
  [[ $got == "$want" ]] || fail "$name after the pick: '$got', not '$want'"
done

# The About box opens from the press action as from a click, and its links are links.
windows_shown() { (($(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l) == $1)); }
atspi press "About"
wait_until 10 windows_shown 2 || fail "the press action of About opened nothing"
wait_until 10 atspi about "$HUESNAP_WEB_HOST" "$HUESNAP_SUPPORT_EMAIL" ||
  atspi about "$HUESNAP_WEB_HOST" "$HUESNAP_SUPPORT_EMAIL" || fail "About box"
atspi press "OK"
wait_until 10 windows_shown 1 || fail "the press action of OK left the About box open"

atspi press "Roll up"
wait_until 10 geometry_is "$WIN" "651 35 128 21" || fail "the press action of Roll up did nothing"
echo "PASS"
