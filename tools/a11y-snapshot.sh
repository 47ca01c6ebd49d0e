#!/usr/bin/env bash
# Starts zelmor against the computer under a virtual display with the accessibility bus, deals by
# AT-SPI actions alone, and saves a screenshot of the dealt table with what AT-SPI reads of it and
# the events it sends while a raise is made through AT-SPI.
#   tools/a11y-snapshot.sh OUTDIR [SCALE]     (SCALE: QT_SCALE_FACTOR, 1 when left out)
# Needs xvfb, imagemagick, dbus, at-spi2-core and python3-pyatspi (Debian packages).
set -euo pipefail
out=${1:?output directory}
scale=${2:-1}
here=$(cd "$(dirname "$0")/.." && pwd)
zelmor=${ZELMOR:-$here/build/bin/zelmor}
mkdir -p "$out"
out=$(cd "$out" && pwd)
display=:$((90 + RANDOM % 100))

Xvfb "$display" -screen 0 1800x1200x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

run=$(mktemp -d)
cat > "$run/session.sh" <<INNER
set -euo pipefail
cd "$run"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=\$!
sleep 1
QT_SCALE_FACTOR=$scale QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$zelmor" --computer >/dev/null 2>&1 &
game=\$!
sleep 2
/usr/bin/python3 "$here/tools/atspi-table.py" start
sleep 2
window=\$(xdotool search --name "Зельмор" | head -1)
xdotool windowfocus --sync "\$window" || true
import -window root -crop "\$(xdotool getwindowgeometry --shell "\$window" | awk -F= '/WIDTH/{w=\$2}/HEIGHT/{h=\$2}/^X/{x=\$2}/^Y/{y=\$2} END{print w"x"h"+"x"+"y}')" "$out/table-$scale.png"
/usr/bin/python3 "$here/tools/atspi-table.py" dump > "$out/atspi-$scale.txt"
xdotool getwindowgeometry "\$window" > "$out/window-$scale.txt"
# A raise of 5 by AT-SPI actions, and what a screen reader is told meanwhile.
/usr/bin/python3 "$here/tools/atspi-table.py" listen 5 > "$out/events-$scale.txt" &
listener=\$!
sleep 1
/usr/bin/python3 "$here/tools/atspi-table.py" press "Поднять>>"
sleep 0.5
/usr/bin/python3 "$here/tools/atspi-table.py" press "5"
wait \$listener || true
partner=\$(pgrep -P \$game || true) # the computer partner the window started
kill \$game \$partner \$bus 2>/dev/null || true
INNER
dbus-run-session -- bash "$run/session.sh"
rm -rf "$run"
echo "saved $out/table-$scale.png, $out/atspi-$scale.txt"
