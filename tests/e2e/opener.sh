# A stand-in for the desktop's opener: the program hands URLs to xdg-open, which here
# records its arguments, one line per argument, in $OPENED_LOG. Sourced after lib.sh.

install_fake_opener() {
  local bin=$HUESNAP_X_DIR/fake-opener
  OPENED_LOG=$HUESNAP_X_DIR/opened.log
  mkdir -p "$bin"
  : >"$OPENED_LOG"
  cat >"$bin/xdg-open" <<SCRIPT
#!/bin/sh
for arg in "\$@"; do printf '%s\n' "\$arg" >>"$OPENED_LOG"; done
SCRIPT
  chmod +x "$bin/xdg-open"
  export PATH="$bin:$PATH"
  # Nothing may make Qt pick another desktop's opener or a browser of its own.
  unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID \
    BROWSER DEFAULT_BROWSER
}

opened_lines() { cat "$OPENED_LOG"; }

# opened_is <line>...: the log holds exactly these lines.
opened_is() { [[ $(opened_lines) == "$(printf '%s\n' "$@")" ]]; }
