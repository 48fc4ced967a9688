#!/bin/sh
# Installs the Debian packages the build and the tests need, only when one is missing.
# Usage: scripts/deps.sh [build|test|shots]
set -e
PKGS="build-essential cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev libfreetype-dev libpng-dev fonts-dejavu-core"
if [ "$1" = "test" ] || [ "$1" = "shots" ]; then
    PKGS="$PKGS libgtest-dev libbenchmark-dev clang libclang-rt-14-dev xvfb xdotool imagemagick x11-utils iproute2 libx11-dev zenity desktop-file-utils shared-mime-info man-db dpkg-dev lintian appstream mandoc"
fi
MISSING=""
for p in $PKGS; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        MISSING="$MISSING $p"
    fi
done
[ -z "$MISSING" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing:$MISSING"
$SUDO apt-get update -qq > /dev/null
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $MISSING > /tmp/kelvora-apt.log 2>&1 || { cat /tmp/kelvora-apt.log; exit 1; }
