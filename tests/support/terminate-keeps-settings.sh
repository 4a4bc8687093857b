#!/bin/sh
# Runs the program ($1) on a copy of an input file ($2) and asks it to end with SIGTERM, as a session or a
# process manager does: it must end as a close of its window does, with status 0 and the recent files
# written to its settings.
program="$1"
home=$(mktemp -d)
trap 'kill -9 "$pid" 2>/dev/null; rm -rf "$home"' EXIT
mkdir -p "$home/config/Tolvan" "$home/data"
printf '[2018.10.04]\nName=Ann\nCompany=Office\nShowUpdateQuery=false\nEngrUnits=1\n' >"$home/config/Tolvan/Kalno.conf"
cp "$2" "$home/pile.kn10d"
fail() { echo "$1"; echo "--- settings:"; cat "$home/config/Tolvan/Kalno.conf"; exit 1; }
XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" QT_QPA_PLATFORM=offscreen "$program" "$home/pile.kn10d" &
pid=$!
# The signal is sent once the program has said that it takes it: before that it would end the process.
tries=0
until [ $(( 0x$(sed -n 's/^SigCgt:\t*//p' "/proc/$pid/status" 2>/dev/null || echo 0) >> 14 & 1 )) -eq 1 ]; do
  tries=$((tries + 1))
  [ "$tries" -lt 300 ] || fail "the program does not take SIGTERM: it would end at once, without its settings"
  sleep 0.1
done
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status, not 0"
grep -q "^MRUitem0=.*pile.kn10d" "$home/config/Tolvan/Kalno.conf" || fail "the recent files were not written"
