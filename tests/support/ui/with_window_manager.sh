#!/bin/sh
# Runs a window test on a private X server (Xvfb) under the Openbox window
# manager, as on a user's desktop: there the window manager maps, activates and
# focuses the windows in its own time, which the offscreen platform never does.
# The test gets at most SECONDS; the server and the window manager end with it.
#
#   with_window_manager.sh SECONDS COMMAND [ARG...]
set -eu
limit=$1
shift
for tool in Xvfb openbox xdotool timeout; do
  command -v "$tool" > /dev/null || { echo "$tool is missing: scripts/install-deps.sh installs it" >&2; exit 1; }
done

scratch=$(mktemp -d)
server=
manager=
cleanup() {
  [ -z "$manager" ] || kill "$manager" 2> /dev/null || true
  [ -z "$server" ] || kill "$server" 2> /dev/null || true
  wait
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Waits up to ten seconds for the command after PID and NAME to succeed, as
# long as the process PID (the program called NAME) lives.
await() {
  pid=$1
  name=$2
  shift 2
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$pid" 2> /dev/null; then
      echo "$name did not start:" >&2
      cat "$scratch"/*.log >&2
      exit 1
    fi
    sleep 0.1
  done
}

# Xvfb picks a free display itself (other tests and other users may hold some)
# and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$scratch/display" 2> "$scratch/xvfb.log" &
server=$!
await "$server" Xvfb test -s "$scratch/display"
DISPLAY=:$(cat "$scratch/display")
export DISPLAY

# Openbox runs its start-up command once it manages the screen; what it keeps
# goes to the scratch folder, not the user's home.
XDG_CACHE_HOME=$scratch openbox --sm-disable --startup "touch '$scratch/ready'" > "$scratch/openbox.log" 2>&1 &
manager=$!
await "$manager" openbox test -e "$scratch/ready"

# No session bus, as in a bare session: without an address libdbus would try
# to start one through the X server, and loses memory doing so when it cannot,
# which the leak checker of the sanitizer build reports.
DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-session-bus"
export DBUS_SESSION_BUS_ADDRESS

status=0
QT_QPA_PLATFORM=xcb timeout "$limit" "$@" || status=$?
[ "$status" -ne 124 ] || echo "the test did not end within $limit seconds" >&2
exit "$status"
