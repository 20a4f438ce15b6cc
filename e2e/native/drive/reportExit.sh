#!/usr/bin/env bash
# Runs the program the driver starts and says on standard error how it ended, so that a session lost
# to the app's end tells why. The driver's signals are passed on, and the program goes should this end.
program=$1
shift
setpriv --pdeathsig TERM -- "$program" "$@" &
app=$!
trap 'kill -TERM "$app" 2>/dev/null' TERM INT HUP
wait "$app"
status=$?
# A wait a passed-on signal cut short says nothing of the program yet.
while kill -0 "$app" 2>/dev/null; do
  wait "$app"
  status=$?
done
if [ "$status" -gt 128 ]; then
  echo "[e2e] the app ended on signal SIG$(kill -l "$status")" >&2
else
  echo "[e2e] the app exited with status $status" >&2
fi
exit "$status"
