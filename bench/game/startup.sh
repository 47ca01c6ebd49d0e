#!/usr/bin/env bash
# Start-up time to the first mapped window and resident memory after start, of the game and of an
# empty Qt Widgets window built the same way, under a private Xvfb display.
#   bench/game/startup.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display
workdir=$(mktemp -d)

measure() { # name, window title pattern, program...
    local name=$1 title=$2
    shift 2
    local times=() rss=()
    for _ in $(seq "$runs"); do
        local start end pid
        start=$(date +%s%N)
        (cd "$workdir" && exec /usr/bin/time -f '%M' -o "$workdir/rss" "$@") &
        pid=$!
        until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do sleep 0.002; done
        end=$(date +%s%N)
        sleep 0.5 # memory after start, not at the first frame
        pkill -TERM -P "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        times+=($(((end - start) / 1000000)))
        rss+=($(tail -n 1 "$workdir/rss"))
    done
    local sorted_t sorted_r
    sorted_t=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
    sorted_r=$(printf '%s\n' "${rss[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
    printf '%-14s start-up median %4d ms   max resident median %6d kB\n' "$name" "$sorted_t" "$sorted_r"
}

measure empty-window '^empty$' "$PWD/$build/bin/empty_window"
measure zelmor 'Покер' "$PWD/$build/bin/zelmor"
rm -rf "$workdir"
