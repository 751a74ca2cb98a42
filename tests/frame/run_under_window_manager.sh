#!/usr/bin/env bash
# Runs a program on an X server of its own (1024x768, 24 bits, or SCREEN_SIZE) under the openbox window
# manager, with Qt on its X11 platform; ends both whatever happens. Exit status: the
# program's, or 77 (skipped) when the X server or the window manager is not installed.
set -u

for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

workdir=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
  [[ -n "$wm" ]] && kill "$wm" 2>/dev/null
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$workdir"
}
trap cleanup EXIT

# The server picks a free display number itself and writes it to the descriptor it is given.
Xvfb -displayfd 3 -screen 0 "${SCREEN_SIZE:-1024x768}x24" -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [[ -s "$workdir/display" ]] && break
  sleep 0.1
done
if [[ ! -s "$workdir/display" ]]; then
  echo "the X server did not start:" >&2
  cat "$workdir/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$workdir/display")"

# The server may name its display a moment before it takes connections: wait until it
# answers, so that the window manager does not start against a server not yet listening.
for _ in $(seq 100); do
  xprop -root >/dev/null 2>&1 && break
  sleep 0.1
done

# The window manager's files go to the work folder, not to the user's home.
export HOME="$workdir" XDG_CONFIG_HOME="$workdir/config" XDG_CACHE_HOME="$workdir/cache"
export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# A few attempts: on a loaded machine openbox can lose its first connection.
for attempt in 1 2 3; do
  openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  kill "$wm" 2>/dev/null
  wait "$wm" 2>/dev/null
  wm=""
  sleep 0.5
done
if [[ -z "$wm" ]]; then
  echo "the window manager did not start:" >&2
  cat "$workdir/openbox.log" "$workdir/xvfb.log" >&2
  exit 1
fi

QT_QPA_PLATFORM=xcb "$@"
