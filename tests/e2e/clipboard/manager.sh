set -euo pipefail
# With a clipboard manager: on exit the clipboard is handed to it (SAVE_TARGETS) and it
# serves the text afterwards; the primary selection, which managers do not save, is kept by
# the holder. A manager that refuses the save leaves the clipboard with the holder too.
source "$HUESNAP_E2E/lib.sh"
source "$HUESNAP_E2E/fields/screen.sh"
source "$HUESNAP_E2E/clipboard/keep_lib.sh"
huesnap_start_x
E2E_LOG="$HUESNAP_X_DIR/program.log"

# start_manager [refuse]: MANAGER_PID, its output in MANAGER_LOG.
start_manager() {
  MANAGER_LOG=$HUESNAP_X_DIR/manager-$RANDOM.log
  "$HUESNAP_SELECTION_TOOL" manager "$@" >"$MANAGER_LOG" 2>&1 &
  MANAGER_PID=$!
  E2E_PIDS+=("$MANAGER_PID")
  wait_until 10 owner_is CLIPBOARD_MANAGER "$MANAGER_PID" || fail "the manager did not start"
}

start_manager
copy_and_exit 50 246 60 "#1074C0"
wait_until 10 grep -qx "saved #1074C0" "$MANAGER_LOG" || fail "manager: $(cat "$MANAGER_LOG")"
wait_until 10 owner_is CLIPBOARD "$MANAGER_PID" || fail "the manager does not serve the clipboard"
expect_kept "#1074C0"
holder=$(owner_pid PRIMARY) || fail "nobody keeps the primary selection"
E2E_PIDS+=("$holder")
[[ $holder != "$MANAGER_PID" && $holder != "$APP_PID" ]] || fail "primary kept by $holder"

kill "$MANAGER_PID"
wait "$MANAGER_PID" 2>/dev/null || true
start_manager refuse
copy_and_exit 39 284 71 "0xC07410"
expect_kept "0xC07410"
second=$(owner_pid CLIPBOARD) || fail "nobody owns the clipboard after a refused save"
E2E_PIDS+=("$second")
[[ $second != "$MANAGER_PID" && $second != "$APP_PID" ]] || fail "clipboard kept by $second"
[[ $(owner_pid PRIMARY) == "$second" ]] || fail "the holder keeps only the clipboard"
wait_until 10 has_ended "$holder" || fail "the first holder outlived its selection"
echo "PASS"
