#!/usr/bin/env bash
# Start-up of the game against its floor and an empty window, on a private Xvfb display. The floor
# (floor_window) is a plain Qt program with the table's widgets and fonts and no game code: what
# zelmor takes beyond it is its own. For each program: the time from start to the first mapped
# window (the X server's map event, seen by map_timer) and to its first painted pixels (the first
# damage on that window), the CPU time the program had used by each (steadier than the wall clock
# on a busy machine) and the resident memory half a second later. The three run in turn, round by
# round, so all see the same machine; the medians with their quartiles and the ratios of the
# medians are reported.
# All run under a private session bus, as in a desktop session: without one, every program that
# makes a text widget before its window appears (the accessibility bridge asks the bus at once)
# would spend milliseconds trying to start a bus, a cost no desktop pays. ZELMOR_NO_SESSION_BUS=1
# measures without it. ZELMOR_XVFB_DISPLAY=N runs Xvfb on display :N rather than on a free one.
#   bench/game/startup.sh [build-dir] [rounds]
set -euo pipefail
build=${1:-build}
rounds=${2:-21}
bin=$(cd "$build" && pwd)/bin
for program in map_timer empty_window floor_window zelmor; do
    [[ -x $bin/$program ]] || { echo "startup.sh: $bin/$program is missing; build it first" >&2; exit 1; }
done

# Xvfb picks a free display (or takes the one given) and writes its number once it accepts clients.
displayfile=$(mktemp)
if [[ -n ${ZELMOR_XVFB_DISPLAY:-} ]]; then
    Xvfb ":$ZELMOR_XVFB_DISPLAY" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
else
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
fi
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
programs=(empty_window floor_window zelmor)
for program in "${programs[@]}"; do # the first start of each warms the file cache
    run "$bin/$program" >/dev/null
    : >"$workdir/$program.txt"
done
for _ in $(seq "$rounds"); do
    for program in "${programs[@]}"; do
        run "$bin/$program" >>"$workdir/$program.txt"
    done
done

# The median and the quartiles of a column: "median q1 q3".
quartiles() { # file, column
    sort -n -k "$2" "$1" | awk -v c="$2" '{ v[NR] = $c }
        END { print v[int((NR + 1) / 2)], v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)] }'
}
median() { quartiles "$@" | cut -d ' ' -f 1; }

echo "$rounds interleaved rounds; median [quartiles]"
for program in "${programs[@]}"; do
    file=$workdir/$program.txt
    read -r map map1 map3 <<<"$(quartiles "$file" 1)"
    read -r paint paint1 paint3 <<<"$(quartiles "$file" 5)"
    printf '%-13s map %6.2f ms [%6.2f %6.2f] CPU %6.2f   first paint %6.2f ms [%6.2f %6.2f] CPU %6.2f   resident %6d kB\n' \
        "$program" "$map" "$map1" "$map3" "$(median "$file" 4)" "$paint" "$paint1" "$paint3" \
        "$(median "$file" 6)" "$(median "$file" 2)"
done
ratio() { # numerator program, denominator program, column
    awk -v a="$(median "$workdir/$1.txt" "$3")" -v b="$(median "$workdir/$2.txt" "$3")" 'BEGIN { printf "%.2fx", a / b }'
}
for base in floor_window empty_window; do
    echo "zelmor / ${base%_window}: map $(ratio zelmor $base 1) (CPU $(ratio zelmor $base 4)), first paint" \
        "$(ratio zelmor $base 5) (CPU $(ratio zelmor $base 6))"
done
