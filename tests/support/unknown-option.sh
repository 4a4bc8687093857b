#!/bin/sh
# Runs the program ($1) with an option it does not know: it must end with status 2, print nothing on
# standard output, and name the option on standard error before the usage.
program="$1"
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
status=0
"$program" --bogus >"$out" 2>"$err" || status=$?
fail() { echo "$1"; echo "--- standard error:"; cat "$err"; exit 1; }
[ "$status" -eq 2 ] || fail "exit status $status, not 2"
[ ! -s "$out" ] || fail "printed on standard output"
[ "$(sed -n 1p "$err")" = "kalno: unknown option '--bogus'" ] || fail "the option is not named first"
[ "$(sed -n 2p "$err")" = "Usage: kalno [--] [FILE]" ] || fail "no usage after it"
