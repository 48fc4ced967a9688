#!/bin/sh
# The desktop install and the Debian package. Both programs answer --help and
# --version (the project's one version, with the licence) and exit 0, within
# 80 columns, and fail when the answer cannot be written, while any other
# command line still starts the aquarium. `cmake --install` into a prefix of
# its own puts the two programs, the menu entry, the icon in the six sizes,
# the manual pages, the metainfo, the copyright and the changelog where
# desktops look for them, each valid to its own checker; the installed program
# starts as the menu entry starts it, under Xvfb. `cpack -G DEB` packs the
# same files in a package that lintian passes without an error or a warning,
# that apt would install here, and that installs, runs from its menu entry
# and removes cleanly.
set -u
PROGRAM=$1
BUILD=$(dirname "$PROGRAM")
. "$(dirname "$0")/xvfb.inc"
work_folder
VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
[ -n "$VERSION" ] || fail "the build has no project version"

for program in "$PROGRAM" "$BUILD/kelvora-sim"; do
    name=$(basename "$program")
    "$program" --help > "$WORK/help" || fail "$name --help exited with $?"
    grep -qi "^usage: $name" "$WORK/help" || fail "$name --help printed no usage: $(cat "$WORK/help")"
    wide=$(awk 'length > 80' "$WORK/help")
    [ -z "$wide" ] || fail "$name --help has lines wider than 80 columns: $wide"
    "$program" --version > "$WORK/version" || fail "$name --version exited with $?"
    [ "$(head -1 "$WORK/version")" = "$name $VERSION" ] || fail "$name --version printed '$(head -1 "$WORK/version")'"
    grep -q "GPL-3.0-or-later" "$WORK/version" || fail "$name --version names no licence"
    for option in --help --version; do
        "$program" $option > /dev/full 2> "$WORK/err" && fail "$name $option to a full device exited with 0"
        grep -q "No space left" "$WORK/err" || fail "$name $option to a full device said: $(cat "$WORK/err")"
    done
done

# lint_manual_page FILE.6.gz: gzipped with -9n (no name, no time), and
# without a fault that mandoc finds, the date among them.
lint_manual_page() {
    gzip -t "$1" 2> /dev/null || fail "$1 is not gzipped"
    [ "$(od -An -tu4 -j4 -N4 "$1" | tr -d ' ')" = 0 ] || fail "$1 is gzipped with its time"
    [ "$(od -An -tu1 -j3 -N1 "$1" | tr -d ' ')" = 0 ] || fail "$1 is gzipped with its name"
    zcat "$1" | mandoc -T lint -W all > "$WORK/mandoc" 2>&1 || fail "mandoc finds faults in $1: $(cat "$WORK/mandoc")"
    [ ! -s "$WORK/mandoc" ] || fail "mandoc finds faults in $1: $(cat "$WORK/mandoc")"
    zcat "$1" | grep -q "^\.TH .* \"Kelvora $VERSION\"" || fail "$1 is not of version $VERSION"
}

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
desktop-file-validate "$DESKTOP" || fail "the menu entry is not valid"
grep -qx "Exec=kelvora %f" "$DESKTOP" && grep -qx "Icon=kelvora" "$DESKTOP" || fail "the menu entry starts no kelvora with its icon"
# A world's file opens with the program, and the menu entry's action continues
# the last world.
grep -qx "MimeType=application/x-kelvora-world;" "$DESKTOP" || fail "the menu entry opens no world's file"
[ "$(sed -n '/^\[Desktop Action continue\]/,$p' "$DESKTOP" | sed -n 's/^Exec=//p')" = "kelvora --continue" ] ||
    fail "the menu entry has no action that continues the last world"
MIME=$PREFIX/share/mime/packages/kelvora.xml
[ -s "$MIME" ] || fail "no type of a world's file installed"
cp -r "$PREFIX/share/mime" "$WORK/mime"
XDG_DATA_HOME=$WORK update-mime-database "$WORK/mime" > "$WORK/mime.log" 2>&1 || fail "the world's type does not load: $(cat "$WORK/mime.log")"
[ ! -s "$WORK/mime.log" ] || fail "the world's type has faults: $(cat "$WORK/mime.log")"
grep -q "application/x-kelvora-world:\*\.qvr" "$WORK/mime/globs2" || fail "the world's type does not claim *.qvr"
for page in kelvora kelvora-sim; do
    MAN=$PREFIX/share/man/man6/$page.6.gz
    lint_manual_page "$MAN"
    MANWIDTH=80 man -l "$MAN" > "$WORK/man.txt" 2> "$WORK/man.err" || fail "man -l $page failed: $(cat "$WORK/man.err")"
    [ ! -s "$WORK/man.err" ] || fail "the manual page $page has faults: $(cat "$WORK/man.err")"
done
MANWIDTH=80 man -l "$PREFIX/share/man/man6/kelvora.6.gz" > "$WORK/man.txt"
for word in NAME SYNOPSIS KEYS FILES --help --continue FILE.qvr ".config/kelvora" Delete ".local/share/kelvora" "kelvora-sim(6)"; do
    grep -q -- "$word" "$WORK/man.txt" || fail "the manual page says nothing of $word"
done
# kelvora-sim's page names every option its help does, and its exit codes.
MANWIDTH=80 man -l "$PREFIX/share/man/man6/kelvora-sim.6.gz" > "$WORK/man.txt"
for option in $("$BUILD/kelvora-sim" --help | grep -o -- '--[a-z]*' | sort -u); do
    grep -q -- "^ *$option" "$WORK/man.txt" || fail "kelvora-sim's manual page does not describe $option"
done
grep -q "^EXIT STATUS" "$WORK/man.txt" || fail "kelvora-sim's manual page gives no exit status"
# The metainfo, with the menu entry it names, as software centres check it.
METAINFO=$(ls "$PREFIX"/share/metainfo/*.metainfo.xml 2>/dev/null)
[ -n "$METAINFO" ] || fail "no metainfo installed"
appstreamcli validate-tree --pedantic --no-net "$PREFIX" > "$WORK/appstream" 2>&1 ||
    fail "the metainfo does not validate: $(cat "$WORK/appstream")"
grep -q "version=\"$VERSION\"" "$METAINFO" || fail "the metainfo names no release $VERSION"
for binary in kelvora kelvora-sim; do
    grep -q "<binary>$binary</binary>" "$METAINFO" || fail "the metainfo does not provide $binary"
done
for f in copyright changelog.gz; do
    [ -s "$PREFIX/share/doc/kelvora/$f" ] || fail "no $f installed"
done

# start_from_menu BINDIR DESKTOP: started as the menu starts it, the Exec
# line's program found on PATH (with no file, its %f stands for nothing), with
# an argument it does not know, which it passes over.
start_from_menu() {
    exec_line=$(sed -n '1,/^\[Desktop Action/s/^Exec=\([^ ]*\).*/\1/p' "$2")
    found=$(PATH=$1 command -v "$exec_line") || fail "the menu entry's $exec_line is not in $1"
    PATH=$1:$PATH start_main_window "$found" --no-such-option
    kill -TERM "$APP"
    wait_exit 20 || fail "the program from $1 did not end on SIGTERM"
    [ "$EXIT_CODE" -eq 0 ] || fail "the program from $1 ended with $EXIT_CODE"
}
start_xvfb
start_from_menu "$PREFIX/bin" "$DESKTOP"

# The package: the same files under /usr, the programs in /usr/games.
(cd "$WORK" && cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/deb" > "$WORK/cpack.log" 2>&1) ||
    { cat "$WORK/cpack.log"; fail "cpack -G DEB failed"; }
DEB=$(ls "$WORK"/deb/kelvora_*.deb 2>/dev/null | head -1)
[ -n "$DEB" ] || fail "cpack made no .deb"
[ "$(dpkg-deb -f "$DEB" Version)" = "$VERSION" ] || fail "the package is of version $(dpkg-deb -f "$DEB" Version)"
dpkg-deb -c "$DEB" | awk '{ print $6 }' | sed 's|^\./||' > "$WORK/contents"
for f in usr/games/kelvora usr/games/kelvora-sim usr/share/applications/kelvora.desktop \
         usr/share/icons/hicolor/16x16/apps/kelvora.png usr/share/icons/hicolor/256x256/apps/kelvora.png \
         usr/share/man/man6/kelvora.6.gz usr/share/man/man6/kelvora-sim.6.gz usr/share/mime/packages/kelvora.xml \
         "usr/share/metainfo/$(basename "$METAINFO")" usr/share/doc/kelvora/copyright usr/share/doc/kelvora/changelog.gz; do
    grep -qx "$f" "$WORK/contents" || fail "the package holds no $f"
done
dpkg-deb -f "$DEB" Depends | grep -q libsdl2 || fail "the package does not depend on SDL2: $(dpkg-deb -f "$DEB" Depends)"
dpkg-deb -f "$DEB" Recommends | grep -qw zenity || fail "the package does not recommend zenity"
dpkg-deb -f "$DEB" Recommends | grep -q "libsdl2-mixer-2.0-0" || fail "the package does not recommend the mixing library it loads at run time"
# What it depends on is what this machine, which built it, has.
for dep in $(dpkg-deb -f "$DEB" Depends | tr ',' '\n' | awk '{ print $1 }'); do
    dpkg-query -W -f='${Status}' "$dep" 2>/dev/null | grep -q "install ok installed" || fail "the package needs $dep, which is not installed"
done
# A packager's checks: lintian, pedantic, finds no error and no warning.
lintian -EIL +pedantic "$DEB" > "$WORK/lintian" 2>&1
grep -E "^[EW]: " "$WORK/lintian" && fail "lintian finds errors or warnings in the package"
grep -qE "^(I|P|N|O): |running with root" "$WORK/lintian" || [ ! -s "$WORK/lintian" ] ||
    fail "lintian did not run: $(cat "$WORK/lintian")"
# apt takes it, dependencies and all (a simulation: nothing is installed).
apt-get install -s "$DEB" > "$WORK/apt" 2>&1 || fail "apt would not install the package: $(cat "$WORK/apt")"
grep -q "^Inst kelvora " "$WORK/apt" || fail "apt would not install kelvora: $(cat "$WORK/apt")"
# Installed and removed by dpkg in a root of its own (its database empty, so
# the dependencies are not looked for there): the program starts from its
# menu entry there, and removing the package leaves no file behind.
ROOT=$WORK/root
mkdir -p "$ROOT/var/lib/dpkg/updates" "$ROOT/var/lib/dpkg/info"
: > "$ROOT/var/lib/dpkg/status"
DPKG="dpkg --root=$ROOT --force-not-root --force-script-chrootless --log=/dev/null"
$DPKG --force-depends -i "$DEB" > "$WORK/dpkg.log" 2>&1 || { cat "$WORK/dpkg.log"; fail "dpkg could not install the package"; }
start_from_menu "$ROOT/usr/games" "$ROOT/usr/share/applications/kelvora.desktop"
stop_xvfb
$DPKG -r kelvora > "$WORK/dpkg.log" 2>&1 || { cat "$WORK/dpkg.log"; fail "dpkg could not remove the package"; }
left=$(find "$ROOT" ! -type d ! -path "$ROOT/var/lib/dpkg/*")
[ -z "$left" ] || fail "removing the package left $left"
echo "install test passed"
