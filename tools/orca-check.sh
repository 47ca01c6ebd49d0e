#!/usr/bin/env bash
# Plays deals against the computer by keyboard alone with Debian's screen reader Orca running, and
# checks that Orca spoke every event of every deal: the own cards, each of the partner's actions and
# its draw count, the partner's cards at a showdown, who won and how much; in the second deal the
# partner's move is heard while the journal holds the focus.
#   tools/orca-check.sh [OUTDIR] [DEALS] [ru|en]   (4 deals in the Russian interface when left out)
# OUTDIR keeps Orca's debug log (orca.log, each utterance a "SPEECH OUTPUT" line), the speech alone
# (speech.txt) and the match's journal (journal.txt), the truth the speech is checked against.
# Runs under Xvfb with openbox, a session bus and the accessibility bus; Orca runs without a speech
# server, under a process name of its own, so that no other Orca on the machine is disturbed or
# refuses it. Needs the packages of tools/install-deps.sh --speech; exits 77 (skipped) without Orca.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$(mktemp -d)}
deals=${2:-4}
language=${3:-ru}
[[ $language == ru || $language == en ]] || { echo "orca-check: the interface is ru or en" >&2; exit 2; }
zelmor=${ZELMOR:-$here/build/bin/zelmor}
for tool in orca Xvfb openbox dbus-run-session xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "orca-check: $tool is not installed (tools/install-deps.sh --speech): skipped" >&2
        exit 77
    fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || [[ ! -x /usr/libexec/at-spi-bus-launcher ]]; then
    echo "orca-check: python3-pyatspi or at-spi2-core is not installed (tools/install-deps.sh --speech): skipped" >&2
    exit 77
fi
[[ -x $zelmor ]] || { echo "orca-check: no program at $zelmor (build first)" >&2; exit 2; }
mkdir -p "$out"
out=$(cd "$out" && pwd)

# A free display number: ORCA_CHECK_DISPLAY when given, else the first one nobody holds.
display=${ORCA_CHECK_DISPLAY:-}
if [[ -z $display ]]; then
    for number in $(seq 40 49); do
        if [[ ! -e /tmp/.X$number-lock && ! -e /tmp/.X11-unix/X$number ]]; then
            display=:$number
            break
        fi
    done
fi
[[ -n $display ]] || { echo "orca-check: no free display" >&2; exit 2; }

run=$(mktemp -d)
cleanup() {
    [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$run"
}
trap cleanup EXIT
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.out" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done

# Orca's own copy under another process name: Orca names itself "orca" and refuses to start while
# a process of that name runs for this user.
name=zorca-$$
sed -e "s/setProcessName('orca')/setProcessName('$name')/" -e "s/-x orca'/-x $name'/" /usr/bin/orca >"$run/$name"
mkdir -p "$run/prefs"
cat >"$run/prefs/user-settings.conf" <<'JSON'
{
  "general": {"speechServerFactory": "", "speechFactoryModules": [], "enableSpeech": true,
              "enableBraille": false, "enableSound": false, "firstStart": false,
              "startingProfile": ["Default", "default"], "activeProfile": ["Default", "default"]},
  "pronunciations": {},
  "keybindings": {},
  "profiles": {"default": {"profile": ["Default", "default"],
                           "speechServerFactory": "", "speechFactoryModules": [],
                           "enableBraille": false, "enableSound": false}}
}
JSON

export DISPLAY=$display
export ZELMOR_CHECK_OUT=$out ZELMOR_CHECK_RUN=$run ZELMOR_CHECK_ORCA=$run/$name ZELMOR_CHECK_DEALS=$deals
export ZELMOR_CHECK_PROGRAM=$zelmor ZELMOR_CHECK_LANGUAGE=$language
dbus-run-session -- /usr/bin/python3 "$here/tools/orca-play.py"
