#!/bin/sh
# Runs the program ($1) on the X display of $DISPLAY and sends it each signal that asks it to end (SIGTERM,
# SIGINT, SIGHUP) while each box of its start-up is up: the first run's question for the user's names, and
# the notices of a missing file and of a folder named on the command line. The box stays until it is
# answered; then the program ends as a close of its window does, with status 0, its settings written and no
# further box. Ends with 77 (skipped) where xdotool is not installed.
program="$1"
command -v xdotool >/dev/null 2>&1 || { echo "xdotool is not installed"; exit 77; }
home=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$home"' EXIT
settings="$home/config/Tolvan/Kalno.conf"
fail() { echo "$1"; echo "--- settings:"; cat "$settings" 2>/dev/null; exit 1; }

# Whether the program has said that it takes signal number $1; before that the signal would end it at once.
takes() { [ $(( 0x$(sed -n 's/^SigCgt:\t*//p' "/proc/$pid/status" 2>/dev/null || echo 0) >> ($1 - 1) & 1 )) -eq 1 ]; }

# Whether the program runs: a program that ended stays a zombie until it is waited for.
running() { grep -q '^State:[[:space:]]*[^Z[:space:]]' "/proc/$pid/status" 2>/dev/null; }

# The program's visible window titled $1, waited for up to half a minute.
box() {
  tries=0
  until window=$(xdotool search --all --onlyvisible --pid "$pid" --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$window" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 300 ] && running || return 1
    sleep 0.1
  done
  echo "$window"
}

# Answers the box in front: "names" types the user's names and presses OK, "ok" presses OK.
answer() {
  if [ "$1" = names ]; then
    xdotool type --delay 20 "Ann"
    xdotool key Tab
    xdotool type --delay 20 "Office"
  fi
  xdotool key Return
}

# One run: the settings' lines, the argument, the box's title, the signal's number and the box's answer.
run_case() {
  lines="$1" argument="$2" title="$3" signal="$4" reply="$5"
  rm -rf "$home/config" "$home/data"
  mkdir -p "$home/config/Tolvan" "$home/data"
  printf '[2018.10.04]\n%s\n' "$lines" >"$settings"
  XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" QT_QPA_PLATFORM=xcb "$program" "$argument" 2>/dev/null &
  pid=$!
  what="signal $signal during \"$title\" for $argument"
  window=$(box "$title") || fail "no box \"$title\" for $argument"
  takes "$signal" || fail "$what: the program does not take the signal"
  kill "-$signal" "$pid"
  # The box stays up for its answer: the program neither ends nor closes the box.
  waited=0
  while [ "$waited" -lt 20 ]; do
    running || break
    sleep 0.1
    waited=$((waited + 1))
  done
  running || { wait "$pid"; status=$?; pid=""; fail "$what: ended with status $status before the box was answered"; }
  xdotool windowactivate --sync "$window" 2>/dev/null
  answer "$reply"
  status=0
  waited=0
  while running; do
    waited=$((waited + 1))
    [ "$waited" -lt 300 ] || fail "$what: the program did not end once the box was answered"
    sleep 0.1
  done
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq 0 ] || fail "$what: exit status $status, not 0"
  grep -q "^MRUtag0=" "$settings" || fail "$what: the settings of the close were not written"
}

mkdir -p "$home/folder.kn10d"
known='Name=Ann
Company=Office
ShowUpdateQuery=false'
# SIGTERM, SIGINT and SIGHUP.
for signal in 15 2 1; do
  # Asked to end during the first run's question, the program asks nothing more: neither the missing file's
  # notice nor the update question comes.
  run_case "ShowUpdateQuery=true" "$home/missing.kn10d" "User Information" "$signal" names
  grep -q "^Name=Ann$" "$settings" || fail "signal $signal during \"User Information\": the names were not kept"
  run_case "$known" "$home/missing.kn10d" "Error" "$signal" ok
  run_case "$known" "$home/folder.kn10d" "Error" "$signal" ok
done
