#!/usr/bin/env bash
# Pictures of «Журнал партии» beside the table: plays a few deals against `zelmor --computer` by keys
# alone under Xvfb (with openbox) and saves the journal window and the whole screen.
#   tools/journal-snapshot.sh OUTDIR [ru|en] [DISPLAY]       (ru and :30 when left out)
# Writes OUTDIR/journal-<language>.png (the journal window) and OUTDIR/journal-<language>-screen.png.
# Needs xvfb, openbox, xdotool and imagemagick. The keys are timed, not waited for: a slow machine may
# need ZELMOR_SNAPSHOT_STEP (seconds between keys, 1.2 by default) raised.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?give a folder for the pictures}
language=${2:-ru}
display=${3:-:30}
step=${ZELMOR_SNAPSHOT_STEP:-1.2}
zelmor=${ZELMOR:-$here/build/bin/zelmor}
for tool in Xvfb openbox xdotool import xdpyinfo; do
    command -v "$tool" >/dev/null 2>&1 || { echo "journal-snapshot: $tool is not installed" >&2; exit 2; }
done
[[ -x $zelmor ]] || { echo "journal-snapshot: no program at $zelmor (build first)" >&2; exit 2; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
case $language in
ru) lang=C.UTF-8 title="Журнал партии" ;;
en) lang=en_US.UTF-8 title="Match journal" ;;
*) echo "journal-snapshot: the language is ru or en" >&2; exit 2 ;;
esac

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
export DISPLAY=$display
openbox >"$work/openbox.out" 2>&1 &
pids+=($!)
sleep 1

# The journal was left open last time: it opens beside the table.
printf '[Journal]\nShown=1\n' >"$work/tesgal.ini"
(cd "$work" && LANG=$lang LANGUAGE= LC_ALL= QT_QPA_PLATFORM=xcb exec "$zelmor" --computer easy) \
    >"$work/zelmor.out" 2>&1 &
pids+=($!)
press() {
    xdotool key --clearmodifiers "$@"
    sleep "$step"
}
table=""
for _ in $(seq 100); do
    table=$(xdotool search --onlyvisible --class zelmor 2>/dev/null | head -n 1) && [[ -n $table ]] && break
    sleep 0.1
done
sleep 4 # the computer joins
press Return # OK in the connect dialog
press Return # OK in the match settings
for deal in 1 2 3; do
    window=$(xdotool search --onlyvisible --name "^Зельмор|^Zelmor" | head -n 1 || true)
    [[ -n $window ]] && xdotool windowactivate --sync "$window" 2>/dev/null || true
    press F2
    press F5 space # a raise of 5 when this side opens: the stake group opens on "5"
    for _ in $(seq 8); do
        press F6      # stand, or call a raise
        press 1 3 F4 # the draw, when it is this side's
    done
done
sleep 2
journal=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1)
[[ -n $journal ]] || { echo "journal-snapshot: the journal window is not shown" >&2; exit 1; }
import -window "$journal" "$out/journal-$language.png"
import -window root "$out/journal-$language-screen.png"
echo "journal-snapshot: $out/journal-$language.png"
