#!/usr/bin/env bash
# Installs the built program as a user would and starts it: first `cmake --install` into a scratch
# prefix right after building the target zelmor alone (as tools/play.sh does), then (as root) the
# Debian package built by CPack. Each time it checks the desktop entry, the
# AppStream metainfo, the icon and the library path, starts the program with the Exec line of its
# desktop entry under Xvfb, waits for its window and the window's icon, and ends it. The package is
# removed again at the end.
#   tools/install-check.sh [build folder]     (default build/, as tools/test.sh leaves it)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
app_id=org.zelmor.Zelmor

tools/install-deps.sh --package
cmake --build "$build" -j "$(nproc)" --target zelmor

scratch=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "install-check: $*" >&2
    exit 1
}

# A display of our own; Xvfb picks a free number and writes it to the given descriptor.
Xvfb -displayfd 5 -nolisten tcp -screen 0 1024x768x24 5>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s "$scratch/display" ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
    sleep 0.1
done
display=":$(head -n1 "$scratch/display")"

# Checks the files of an installed tree under <root>/<data folder> and <library folder>, then runs the desktop entry's
# Exec line (with <bin folder> first on PATH) and waits up to 30 s for the program's window.
check_installed() {
    local data=$1 bin=$2 lib=$3
    local entry="$data/applications/$app_id.desktop"
    desktop-file-validate "$entry" || fail "desktop entry rejected: $entry"
    appstreamcli validate --no-net "$data/metainfo/$app_id.metainfo.xml" >/dev/null ||
        fail "metainfo rejected: $(appstreamcli validate --no-net "$data/metainfo/$app_id.metainfo.xml")"
    for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
        [[ -s "$data/icons/hicolor/$size/apps/zelmor.png" ]] || fail "no $size icon under $data"
    done
    [[ -s "$data/icons/hicolor/scalable/apps/zelmor.svg" ]] || fail "no scalable icon under $data"
    [[ -s "$data/man/man6/zelmor.6.gz" ]] || fail "no man page under $data"
    # The card library is the programs' own: in their folder below the library folder, found
    # through their RUNPATH, never among the system's libraries.
    local private=$lib/zelmor/libPoker.so
    [[ -f "$private" ]] || fail "libPoker.so is not in $lib/zelmor"
    [[ ! -e "$lib/libPoker.so" ]] || fail "libPoker.so lies among the system's libraries in $lib"
    for program in zelmor zelmor-bot; do
        [[ -x "$bin/$program" ]] || fail "$bin/$program is not installed"
        local found
        found=$(ldd "$bin/$program" | awk '$1 == "libPoker.so" {print $3}')
        [[ -n "$found" && "$(realpath "$found")" == "$(realpath "$private")" ]] ||
            fail "$bin/$program does not find its card library in $lib/zelmor: $(ldd "$bin/$program" | grep Poker)"
    done
    "$bin/zelmor-bot" --version >/dev/null || fail "$bin/zelmor-bot does not start"
    # The statistics window's module, loaded when the window is opened, and what it needs.
    local module=$lib/zelmor/libzelmor-statistics.so
    [[ -f "$module" ]] || fail "no statistics module at $module"
    ! ldd "$module" | grep "not found" || fail "$module misses libraries"
    [[ "$(ldd "$bin/zelmor")" != *libQt6Charts* ]] || fail "$bin/zelmor loads Qt Charts at start"

    local command
    command=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ %[fFuUdDnNickvm]//g')
    mkdir -p "$scratch/home"
    (cd "$scratch/home" && env PATH="$bin:$PATH" HOME="$scratch/home" DISPLAY="$display" \
        QT_QPA_PLATFORM=xcb $command >"$scratch/program.log" 2>&1) &
    program_pid=$!
    local window=
    for _ in $(seq 300); do
        window=$(xwininfo -display "$display" -root -tree 2>/dev/null |
                 awk '/\("zelmor" "zelmor"\)/ {print $1; exit}')
        [[ -n "$window" ]] && break
        kill -0 "$program_pid" 2>/dev/null || fail "$command ended early: $(cat "$scratch/program.log")"
        sleep 0.1
    done
    [[ -n "$window" ]] || fail "$command showed no window within 30 s"
    # The window is listed as soon as it exists; its icon may follow a moment later.
    local icon=
    for _ in $(seq 50); do
        xprop -display "$display" -id "$window" _NET_WM_ICON 2>/dev/null | grep -q "Icon (16 x 16)" && icon=yes && break
        sleep 0.1
    done
    [[ -n "$icon" ]] || fail "the window of $command carries no 16 x 16 icon"
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
    echo "install-check: $command started from $entry, window $window with its icon"
}

# 1. cmake --install into a prefix.
prefix="$scratch/prefix"
libdir=$(grep -m1 '^CMAKE_INSTALL_LIBDIR:' "$build/CMakeCache.txt" | cut -d= -f2)
cmake --install "$build" --prefix "$prefix" >/dev/null
check_installed "$prefix/share" "$prefix/bin" "$prefix/$libdir"

# 2. An install that lacks a built file copies nothing at all.
partial="$scratch/partial"
mv "$build/packaging/zelmor.6.gz" "$scratch/zelmor.6.gz"
if cmake --install "$build" --prefix "$partial" >"$scratch/partial.log" 2>&1; then
    mv "$scratch/zelmor.6.gz" "$build/packaging/zelmor.6.gz"
    fail "cmake --install went through without the man page"
fi
mv "$scratch/zelmor.6.gz" "$build/packaging/zelmor.6.gz"
grep -q "zelmor.6.gz is not built" "$scratch/partial.log" || fail "no clear reason: $(cat "$scratch/partial.log")"
[[ -z "$(find "$partial" -type f 2>/dev/null)" ]] || fail "a failed install left files: $(find "$partial" -type f)"

# 3. The Debian package, installed with its dependencies, started and removed.
if [[ $(id -u) -ne 0 ]]; then
    echo "install-check: not root, the package is built but not installed"
    (cd "$build" && cpack -G DEB >/dev/null)
    exit 0
fi
(cd "$build" && cpack -G DEB >/dev/null)
package=$(ls -t "$build"/zelmor_*.deb | head -n1)
depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 libqt6network6 qt6-qpa-plugins qt6-translations-l10n libc6; do
    [[ "$depends" == *"$needed"* ]] || fail "$package does not depend on $needed: $depends"
done
# Whole listings are read before they are searched: with pipefail, a grep -q that stops at the first
# match would end dpkg-deb with a broken pipe and fail the check.
description=$(dpkg-deb -f "$package" Description)
[[ "$description" == *"computer partner"* ]] ||
    fail "$package does not describe the computer partner: $description"
contents=$(dpkg-deb -c "$package")
[[ "$contents" == *"/usr/$libdir/zelmor/libPoker.so"* ]] ||
    fail "$package does not hold libPoker.so in /usr/$libdir/zelmor"
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$(realpath "$package")" >/dev/null
check_installed /usr/share /usr/bin "/usr/$libdir"
DEBIAN_FRONTEND=noninteractive apt-get purge -y zelmor >/dev/null
[[ ! -e /usr/bin/zelmor ]] || fail "/usr/bin/zelmor is still there after the package was removed"
echo "install-check: $(basename "$package") installed, started and removed"
