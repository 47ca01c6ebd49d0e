#!/usr/bin/env bash
# Installs the Debian packages zelmor needs to build, test and run. As root it runs apt-get;
# otherwise it prints the exact command to run and stops.
#   tools/install-deps.sh            build, tests and the game
#   tools/install-deps.sh --fuzz     also clang and its fuzzer runtime
#   tools/install-deps.sh --package  also what builds the Debian package and checks the installed
#                                    program (tools/install-check.sh)
#   tools/install-deps.sh --check    also clang-format (tools/check-sources.sh)
#   tools/install-deps.sh --internet also what the home network test runs (miniupnpd, nft, ip)
#   tools/install-deps.sh --speech   also Debian's screen reader and what runs it under a virtual
#                                    display (tools/orca-check.sh)
set -euo pipefail

packages=(cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins libgtest-dev libgmock-dev libbenchmark-dev
          libsimpleini-dev libfontconfig-dev
          libnatpmp-dev
          libminiupnpc-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools fonts-dejavu-core fonts-liberation)
# The history of matches (QtSql's SQLite driver), its chart, and sqlite3 to look into the file.
packages+=(libqt6sql6-sqlite)
packages+=(qt6-charts-dev)
# Qt Charts' CMake files need the OpenGL module's, which qt6-charts-dev does not pull in.
packages+=(libqt6opengl6-dev)
packages+=(sqlite3)
packages+=(libxdamage-dev) # the start-up benchmark's timer sees the first paint through DAMAGE
for option in "$@"; do
    case "$option" in
    --fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
    --check) packages+=(clang-format-14) ;;
    --speech) packages+=(orca at-spi2-core python3-pyatspi xvfb x11-utils xdotool openbox dbus) ;;
    --internet) packages+=(miniupnpd-nftables miniupnpc nftables iproute2) ;;
    --package) packages+=(dpkg-dev file desktop-file-utils appstream xvfb x11-utils) ;;
    *) echo "install-deps.sh: unknown option $option" >&2 && exit 2 ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
else
    echo "zelmor needs these Debian packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
