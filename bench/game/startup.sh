#!/usr/bin/env bash
# Start-up of the game against an empty Qt Widgets window built the same way, on a private Xvfb
# display: the time from start to the first mapped window (the X server's map event, seen by
# map_timer), the CPU time the program had used by then (steadier than the wall clock on a busy
# machine) and the resident memory half a second later. The two programs run in turn, round by
# round, so both see the same machine; the medians and their ratios are reported.
# Both run under a private session bus, as in a desktop session: without one, every program that
# makes a text widget before its window appears (the accessibility bridge asks the bus at once)
# would spend milliseconds trying to start a bus, a cost no desktop pays. ZELMOR_NO_SESSION_BUS=1
# measures without it.
#   bench/game/startup.sh [build-dir] [rounds]
set -euo pipefail
build=${1:-build}
rounds=${2:-21}
bin=$(cd "$build" && pwd)/bin
for program in map_timer empty_window zelmor; do
    [[ -x $bin/$program ]] || { echo "startup.sh: $bin/$program is missing; build it first" >&2; exit 1; }
done

# Xvfb picks a free display and writes its number once it accepts clients.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
workdir=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$workdir" "$displayfile"' EXIT
for _ in $(seq 500); do
    [[ -s $displayfile ]] && break
    kill -0 $xvfb 2>/dev/null || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }
    sleep 0.01
done
export DISPLAY=:$(head -n 1 "$displayfile")
if [[ -z ${ZELMOR_NO_SESSION_BUS:-} ]] && command -v dbus-daemon >/dev/null; then
    bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 | tr '\n' ' ')
    export DBUS_SESSION_BUS_ADDRESS=${bus%% *}
    buspid=$(echo "$bus" | awk '{ print $2 }')
    trap 'kill $xvfb $buspid 2>/dev/null || true; rm -rf "$workdir" "$displayfile"' EXIT
    echo "session bus: $DBUS_SESSION_BUS_ADDRESS"
else
    unset DBUS_SESSION_BUS_ADDRESS
    echo "no session bus"
fi

# The game starts in an empty folder, so that no settings file of the user's is read.
run() { (cd "$workdir" && "$bin/map_timer" "$@" 2>>"$workdir/messages.txt") || {
    cat "$workdir/messages.txt" >&2
    exit 1
}; }
run "$bin/empty_window" >/dev/null # the first start warms the file cache for both
run "$bin/zelmor" >/dev/null
: >"$workdir/empty.txt"
: >"$workdir/zelmor.txt"
for _ in $(seq "$rounds"); do
    run "$bin/empty_window" >>"$workdir/empty.txt"
    run "$bin/zelmor" >>"$workdir/zelmor.txt"
done

median() { # file, column
    sort -n -k "$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print v[int((NR + 1) / 2)] }'
}
empty_ms=$(median "$workdir/empty.txt" 1)
zelmor_ms=$(median "$workdir/zelmor.txt" 1)
empty_cpu=$(median "$workdir/empty.txt" 4)
zelmor_cpu=$(median "$workdir/zelmor.txt" 4)
empty_kb=$(median "$workdir/empty.txt" 2)
zelmor_kb=$(median "$workdir/zelmor.txt" 2)
row='%-14s mapped median %7.2f ms   CPU by then %7.2f ms   resident median %7d kB\n'
printf "$row" empty-window "$empty_ms" "$empty_cpu" "$empty_kb"
printf "$row" zelmor "$zelmor_ms" "$zelmor_cpu" "$zelmor_kb"
awk -v z="$zelmor_ms" -v e="$empty_ms" -v zc="$zelmor_cpu" -v ec="$empty_cpu" -v zk="$zelmor_kb" \
    -v ek="$empty_kb" -v n="$rounds" 'BEGIN {
    printf "ratio mapped %.2fx, CPU %.2fx (%d interleaved rounds); resident %+.1f MB\n", z / e, zc / ec, n,
           (zk - ek) / 1024 }'
