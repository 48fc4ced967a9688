#!/bin/sh
# The desktop install: --help and --version answer and exit 0 while any other
# command line still starts the aquarium; `cmake --install` into a prefix of
# its own puts the two programs, the menu entry, the icon in the six sizes
# and the manual page where desktops look for them; the installed program
# starts as the menu entry starts it, under Xvfb; and `cpack -G DEB` packs
# the same files in a package that installs and removes cleanly.
set -u
PROGRAM=$1
BUILD=$(dirname "$PROGRAM")
. "$(dirname "$0")/xvfb.inc"
WORK=$(mktemp -d)
trap 'stop_program; stop_xvfb; rm -rf "$WORK"' EXIT

"$PROGRAM" --help > "$WORK/help" || fail "--help exited with $?"
grep -q "^Usage: kelvora" "$WORK/help" || fail "--help printed no usage: $(cat "$WORK/help")"
[ "$("$PROGRAM" --version)" = "kelvora 1.0" ] || fail "--version printed '$("$PROGRAM" --version)'"

PREFIX=$WORK/prefix
cmake --install "$BUILD" --prefix "$PREFIX" > "$WORK/install.log" || { cat "$WORK/install.log"; fail "cmake --install failed"; }
for f in bin/kelvora bin/kelvora-sim; do
    [ -x "$PREFIX/$f" ] || fail "no program $f installed"
done
for size in 16 32 48 64 128 256; do
    icon=$PREFIX/share/icons/hicolor/${size}x$size/apps/kelvora.png
    [ "$(identify -format '%wx%h %[channels]' "$icon" 2>/dev/null)" = "${size}x$size srgba" ] ||
        fail "the $size-pixel icon is not a ${size}x$size picture with alpha: $(identify "$icon" 2>&1)"
done
# The small icon is the large one made small, not a picture of its own.
convert "$PREFIX/share/icons/hicolor/256x256/apps/kelvora.png" -resize 16x16 "$WORK/small.png"
differ=$(compare -metric RMSE "$WORK/small.png" "$PREFIX/share/icons/hicolor/16x16/apps/kelvora.png" null: 2>&1 | cut -d' ' -f1)
awk "BEGIN { exit !($differ < 6000) }" || fail "the 16-pixel icon is not the 256-pixel one made small ($differ)"
DESKTOP=$PREFIX/share/applications/kelvora.desktop
[ -s "$DESKTOP" ] || fail "no menu entry installed"
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$DESKTOP" || fail "the menu entry is not valid"
fi
grep -qx "Exec=kelvora" "$DESKTOP" && grep -qx "Icon=kelvora" "$DESKTOP" || fail "the menu entry starts no kelvora with its icon"
MAN=$PREFIX/share/man/man6/kelvora.6
MANWIDTH=80 man -l "$MAN" > "$WORK/man.txt" 2> "$WORK/man.err" || fail "man -l failed: $(cat "$WORK/man.err")"
[ ! -s "$WORK/man.err" ] || fail "the manual page has faults: $(cat "$WORK/man.err")"
for word in NAME SYNOPSIS KEYS FILES --help Delete ".local/share/kelvora"; do
    grep -q -- "$word" "$WORK/man.txt" || fail "the manual page says nothing of $word"
done

# Started as the menu starts it: the Exec line, found on PATH, with an
# argument it does not know, which it ignores.
start_xvfb
exec_line=$(sed -n 's/^Exec=//p' "$DESKTOP")
PATH=$PREFIX/bin:$PATH start_program "$(PATH=$PREFIX/bin command -v "$exec_line")" --no-such-option
WIN=$(wait_window "Kelvora Ver. 1.0") || fail "the installed program opened no window"
kill -TERM "$APP"
wait_exit 20 || fail "the installed program did not end on SIGTERM"
[ "$EXIT_CODE" -eq 0 ] || fail "the installed program ended with $EXIT_CODE"
stop_xvfb

# The package: the same files under /usr.
(cd "$WORK" && cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/deb" > "$WORK/cpack.log" 2>&1) ||
    { cat "$WORK/cpack.log"; fail "cpack -G DEB failed"; }
DEB=$(ls "$WORK"/deb/kelvora_*.deb 2>/dev/null | head -1)
[ -n "$DEB" ] || fail "cpack made no .deb"
dpkg-deb -c "$DEB" | awk '{ print $6 }' | sed 's|^\./||' > "$WORK/contents"
for f in usr/bin/kelvora usr/bin/kelvora-sim usr/share/applications/kelvora.desktop \
         usr/share/icons/hicolor/16x16/apps/kelvora.png usr/share/icons/hicolor/256x256/apps/kelvora.png \
         usr/share/man/man6/kelvora.6; do
    grep -qx "$f" "$WORK/contents" || fail "the package holds no $f"
done
dpkg-deb -f "$DEB" Depends | grep -q libsdl2 || fail "the package does not depend on SDL2: $(dpkg-deb -f "$DEB" Depends)"
# What it depends on is what this machine, which built it, has.
for dep in $(dpkg-deb -f "$DEB" Depends | tr ',' '\n' | awk '{ print $1 }'); do
    dpkg-query -W -f='${Status}' "$dep" 2>/dev/null | grep -q "install ok installed" || fail "the package needs $dep, which is not installed"
done
# Installed and removed by dpkg in a root of its own (its database empty, so
# the dependencies are not looked for there): the program runs from it, and
# removing the package leaves no file behind.
ROOT=$WORK/root
mkdir -p "$ROOT/var/lib/dpkg/updates" "$ROOT/var/lib/dpkg/info"
: > "$ROOT/var/lib/dpkg/status"
DPKG="dpkg --root=$ROOT --force-not-root --force-script-chrootless --log=/dev/null"
$DPKG --force-depends -i "$DEB" > "$WORK/dpkg.log" 2>&1 || { cat "$WORK/dpkg.log"; fail "dpkg could not install the package"; }
[ "$("$ROOT/usr/bin/kelvora" --version)" = "kelvora 1.0" ] || fail "the installed package's program does not run"
$DPKG -r kelvora > "$WORK/dpkg.log" 2>&1 || { cat "$WORK/dpkg.log"; fail "dpkg could not remove the package"; }
left=$(find "$ROOT" ! -type d ! -path "$ROOT/var/lib/dpkg/*")
[ -z "$left" ] || fail "removing the package left $left"
echo "install test passed"
