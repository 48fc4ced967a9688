#!/bin/sh
# A name with letters beyond ASCII, typed into the real rename dialog: the
# field opens with the old name selected, takes "über" as four letters (as
# wide as "uber", with the dots), edits as a text field does with the keys,
# the clipboard and the pointer, and the name is saved in UTF-8.
set -u
PROGRAM=$1
. "$(dirname "$0")/xvfb.inc"
WORK=$(mktemp -d)
trap 'stop_program; stop_xvfb; rm -rf "$WORK"' EXIT
mkdir "$WORK/bin"   # no desktop file chooser: the typed one
export LC_ALL=C.UTF-8   # xdotool types the UTF-8 of its argument
start_xvfb
APP_PATH=$WORK/bin start_program "$PROGRAM"
WIN=$(wait_window "Kelvora Ver. 1.0") || fail "no window titled 'Kelvora Ver. 1.0'"
sleep 1
end_startup
DATA=$APP_HOME/.local/share/kelvora

# The field of the text dialog: 16 px in from the left, its 24 rows 78 px
# above the bottom; its text starts 5 px inside it.
field_shot() {   # field_shot NAME: the field's inside as $WORK/NAME.png
    eval "$(xdotool getwindowgeometry --shell "$BOX")"
    import -window "$BOX" -crop "$((WIDTH - 38))x18+19+$((HEIGHT - 75))" +repage "$WORK/$1.png" ||
        fail "no screenshot of the field"
}
# ink_width PNG: the width of what is drawn in the field's light ink (226, 234, 242).
ink_width() {
    convert "$1" -fill black +opaque "rgb(226,234,242)" -trim -format "%w" info: 2>/dev/null
}
keys() { xdotool key --delay 30 "$@"; sleep 0.3; }

shot before
click 261 418                      # rename the tank
BOX=$(dialog_window) || fail "no rename dialog"
field_shot opened
selected=$(convert "$WORK/opened.png" -fill black +opaque "rgb(52,78,114)" -fill white -opaque "rgb(52,78,114)" \
    -format "%[fx:round(mean*w*h)]" info:)
[ "$selected" -ge 100 ] || fail "the dialog does not open with the old name selected ($selected pixels of selection)"

xdotool type --delay 40 "uber"; sleep 0.3
field_shot ascii
keys ctrl+a
xdotool type --delay 40 "über"; sleep 0.3
field_shot umlaut
import -window "$BOX" "$WORK/dialog.png"
convert "$WORK/dialog.png" -filter point -resize 200% "$WORK/dialog-2x.png"
[ -n "${KEEP_SHOTS:-}" ] && cp "$WORK/dialog-2x.png" "$KEEP_SHOTS/names-dialog-2x.png"
wide=$(ink_width "$WORK/ascii.png"); umlaut=$(ink_width "$WORK/umlaut.png")
[ -n "$wide" ] && [ "$wide" -gt 10 ] || fail "the field shows no typed text"
[ "$umlaut" = "$wide" ] || fail "\"über\" is $umlaut px wide where \"uber\" is $wide px: not one glyph a letter"
differ=$(compare -metric AE "$WORK/ascii.png" "$WORK/umlaut.png" null: 2>&1)
[ "$differ" != "0" ] || fail "\"über\" looks like \"uber\": the u has no dots"

# The keys: select all with Home and Shift+End, copy, type, a word away
# with Ctrl+Backspace, paste: "über_über".
keys Home shift+End ctrl+c End
xdotool type --delay 40 "_Fisch"; sleep 0.3
keys ctrl+BackSpace ctrl+v
# The pointer: a click left of the text puts the cursor before it; a drag
# from there over the first letter selects it, which is cut and pasted at
# the end: "über_überA".
eval "$(xdotool getwindowgeometry --shell "$BOX")"
ROW=$((HEIGHT - 66))
xdotool mousemove --window "$BOX" 18 "$ROW" click 1; sleep 0.3
xdotool type --delay 40 "A"; sleep 0.6
xdotool mousemove --window "$BOX" 21 "$ROW" mousedown 1 mousemove --window "$BOX" 25 "$ROW" \
    mousemove --window "$BOX" 30 "$ROW" mouseup 1; sleep 0.3
keys ctrl+x End ctrl+v
field_shot final
xdotool key Return
gone "$BOX" || fail "Enter did not close the rename dialog"
sleep 0.5
shot renamed
convert "$WORK/renamed.png" -filter point -resize 200% "$WORK/renamed-2x.png"
[ -n "${KEEP_SHOTS:-}" ] && cp "$WORK/renamed-2x.png" "$KEEP_SHOTS/names-renamed-2x.png"
# The tank's name in the panel is drawn in the same font as the field, a
# glyph a letter: as wide as the field shows it (a glyph a byte would be
# wider). A creature swimming through the label's place can spoil a shot.
named=$(ink_width "$WORK/final.png")
for _ in 1 2 3 4 5; do
    label=$(convert "$WORK/renamed.png" -crop 300x18+8+0 +repage -fill black +opaque "rgb(51,153,255)" -trim \
        -format "%w" info: 2>/dev/null)
    [ "$label" = "$named" ] && break
    sleep 0.5
    shot renamed
done
[ "$label" = "$named" ] || fail "the tank's name in the panel is $label px wide, in the field $named px"

touch "$WORK/mark"
click 344 415                      # save all data
answer Return
world_saved "$WORK/mark" "$DATA/kelvora" || fail "saving wrote no $DATA/kelvora.qvr"
expected=$(printf '\303\274ber_\303\274berA')
[ "$(sed -n 2p "$DATA/kelvora_4_4_4.kvr")" = "$expected" ] ||
    fail "the tank file holds '$(sed -n 2p "$DATA/kelvora_4_4_4.kvr")', not '$expected'"
echo "names test passed"
