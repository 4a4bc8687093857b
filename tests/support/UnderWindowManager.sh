#!/bin/sh
# Runs a command on a virtual X display of the given size, WIDTHxHEIGHT, whose windows a real window manager
# frames with title bars, as on a user's desktop:
#   UnderWindowManager.sh 1366x768 COMMAND [ARGUMENTS...]
# Ends with the command's status; 77 (skipped) where the X server or the window manager is not installed.
set -u
size="$1"
shift
for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed"; exit 77; }
done
work="$(mktemp -d)"
server=""
manager=""
cleanup() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT INT TERM
# The server picks a free display and writes its number once it accepts clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
read -r number <"$work/display" || { cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$number"
# The window manager runs its start-up command once it manages the screen.
HOME="$work" openbox --sm-disable --startup "touch $work/managing" >"$work/openbox.log" 2>&1 &
manager=$!
waited=0
while [ ! -e "$work/managing" ]; do
  if [ "$waited" -ge 100 ] || ! kill -0 "$manager" 2>/dev/null; then
    cat "$work/openbox.log"
    exit 1
  fi
  sleep 0.1
  waited=$((waited + 1))
done
"$@"
