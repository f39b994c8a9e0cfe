set -euo pipefail
# With no clipboard manager: what was copied stays pasteable after the program ends, served by
# a detached holder that keeps nothing of the program's (no descriptor but its display, no
# folder, no session), that serves it as UTF8_STRING, STRING and TEXT, also bundled through
# MULTIPLE, and tells its TIMESTAMP; that a later run of the program replaces, that ends when
# others have taken its selections or destroyed its window, and that ends with the display.
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/fields/screen.sh"
source "$HUESNAP_E2E/clipboard/keep_lib.sh"
huesnap_start_x
E2E_LOG="$HUESNAP_X_DIR/program.log"

copy_and_exit 50 246 60 "#1074C0"
expect_kept "#1074C0"
holder=$(owner_pid CLIPBOARD) || fail "nobody owns the clipboard after exit"
[[ $(owner_pid PRIMARY) == "$holder" ]] || fail "the primary selection is not kept by the holder"
E2E_PIDS+=("$holder")
[[ $holder != "$APP_PID" ]] || fail "the program itself still serves the clipboard"

targets=$(xclip -o -selection clipboard -t TARGETS | sort | tr '\n' ' ')
[[ $targets == "MULTIPLE STRING TARGETS TEXT TIMESTAMP UTF8_STRING " ]] || fail "targets offered: $targets"
for target in UTF8_STRING STRING TEXT; do
  [[ $(xclip -o -selection clipboard -t "$target") == "#1074C0" ]] || fail "$target differs"
done
stamp=$("$HUESNAP_SELECTION_TOOL" convert CLIPBOARD TIMESTAMP) || fail "no answer to TIMESTAMP"
[[ $stamp =~ ^TIMESTAMP\ [1-9][0-9]*$ ]] || fail "TIMESTAMP: $stamp"
# Conversions bundled as Xt clients and clipboard managers do: each is answered, a target the
# holder has not (or MULTIPLE itself) is refused alone.
bundle=$("$HUESNAP_SELECTION_TOOL" convert PRIMARY UTF8_STRING NO_SUCH_TARGET TIMESTAMP STRING MULTIPLE TEXT) ||
  fail "no answer to MULTIPLE"
[[ $bundle == $'UTF8_STRING #1074C0\nNO_SUCH_TARGET refused\nTIMESTAMP '"${stamp#TIMESTAMP }"$'\nSTRING #1074C0\nMULTIPLE refused\nTEXT #1074C0' ]] ||
  fail "MULTIPLE answered: $bundle"

# It keeps nothing of the program's.
fds=$(find "/proc/$holder/fd" -mindepth 1 -printf '%l\n')
[[ $fds == socket:* && $(wc -l <<<"$fds") -eq 1 ]] || fail "holder descriptors: $fds"
[[ $(readlink "/proc/$holder/cwd") == / ]] || fail "holder folder: $(readlink "/proc/$holder/cwd")"
# The session is the sixth field of /proc/PID/stat (the name in brackets has no blank here).
[[ $(awk '{print $6}' "/proc/$holder/stat") == "$holder" ]] || fail "holder is not in a session of its own"

# Another program takes the clipboard: the holder goes on serving the primary selection.
printf 'elsewhere' | xclip -quiet -selection clipboard >/dev/null 2>&1 &
E2E_PIDS+=($!)
wait_until 10 clipboard_is "elsewhere" || fail "another program could not take the clipboard"
primary_is "#1074C0" || fail "the primary selection went with the clipboard"
runs "$holder" || fail "the holder ended while it still had the primary selection"

# A run that copies nothing leaves the kept text alone; one that copies replaces the holder.
start_program
wait_for_main_window
exit_program
primary_is "#1074C0" || fail "a run that copied nothing changed the primary selection"
copy_and_exit 39 284 71 "0xC07410"
expect_kept "0xC07410"
wait_until 10 has_ended "$holder" || fail "the first holder outlived its selections"
second=$(owner_pid CLIPBOARD) || fail "nobody owns the clipboard after the second run"
E2E_PIDS+=("$second")
[[ $second != "$holder" ]] || fail "the second run did not replace the holder"

# Another client destroys the holder's window: both selections go without a SelectionClear,
# and the holder, owning nothing, ends.
"$HUESNAP_SELECTION_TOOL" destroy-owner CLIPBOARD || fail "could not destroy the holder's window"
wait_until 10 has_ended "$second" || fail "the holder outlived its window"
! owner_pid PRIMARY >/dev/null || fail "the primary selection still has an owner"

copy_and_exit 39 284 71 "0xC07410"
expect_kept "0xC07410"
second=$(owner_pid CLIPBOARD) || fail "nobody owns the clipboard after the third run"
E2E_PIDS+=("$second")

# The holder never outlives its display.
huesnap_stop_x
wait_until 10 has_ended "$second" || fail "the holder outlived the display"
echo "PASS"
