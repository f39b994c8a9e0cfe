# What both wine tests need: stopping a wine program by its PID, and the package unpacked.
# Needs lib.sh (fail) and HUESNAP_ZIP.

# stop_pid <pid>: a wine program may take a while over SIGTERM: it gets 10 s, then SIGKILL.
stop_pid() {
  kill "$1" 2>/dev/null || return 0
  local deadline=$((SECONDS + 10))
  while kill -0 "$1" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.1; done
  kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# unpack <dir>: the zip's one folder, unpacked into dir; prints the folder.
unpack() {
  (cd "$1" && cmake -E tar xf "$HUESNAP_ZIP")
  local folder
  folder=$(find "$1" -mindepth 1 -maxdepth 1 -type d -name 'huesnap-*-windows-x64')
  [[ -f $folder/huesnap.exe ]] || fail "no huesnap.exe in the package's folder"
  echo "$folder"
}
