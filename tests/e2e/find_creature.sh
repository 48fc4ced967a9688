#!/bin/sh
# A click on a creature swimming in the tank view marks it with a ring that
# follows it; Enter opens its page, and the ring is there again back in the
# tank. The creatures are specks that move every frame: where one is comes
# from two screenshots a moment apart, and a click that comes too late for
# it is tried again on another.
set -u
PROGRAM=$1
. "$(dirname "$0")/xvfb.inc"
work_folder
start_xvfb
start_world "$PROGRAM"
xdotool mousemove --window "$WIN" 398 548
sleep 0.5

# ring_pixels SHOT [GEOMETRY]: how many pixels of the ring's two colours the
# region of the shot holds (the whole tank picture when not given). A
# creature, a speck of a few pixels, may have them too, but not ten.
ring_pixels() {
    convert "$WORK/$1.png[${2:-400x360+0+0}]" +repage txt:- | grep -c -i -e '#FFFF99' -e '#CCCC33'
}

# moving_point: "X Y" of a pixel of the open water (below the statistics,
# above the floor) that changed between two shots 50 ms apart: a creature is
# there or was there a moment ago.
moving_point() {
    shot before; sleep 0.05; shot now
    compare -metric AE "$WORK/before.png[300x200+50+80]" "$WORK/now.png[300x200+50+80]" -compose src \
        -highlight-color white -lowlight-color black "$WORK/moved.png" 2> /dev/null
    convert "$WORK/moved.png" txt:- | awk -F'[,:]' '/#FFFFFF/ { print $1 + 50, $2 + 80; exit }'
}

marked=""
for try in $(seq 20); do
    point=$(moving_point)
    [ -n "$point" ] || continue
    set -- $point
    xdotool mousemove --window "$WIN" $(($1 - 4)) $(($2 - 7)) click 1
    sleep 0.3
    xdotool mousemove --window "$WIN" 398 548
    sleep 0.2
    shot clicked
    # The ring lies about the creature, a few pixels from where it was clicked.
    if [ "$(ring_pixels clicked "60x60+$(($1 - 30))+$(($2 - 30))")" -ge 10 ]; then
        marked=$try
        break
    fi
done
[ -n "$marked" ] || fail "twenty clicks on moving creatures marked none"
echo "a creature marked at the click of try $marked"

sleep 1
shot later
[ "$(ring_pixels later)" -ge 10 ] || fail "the ring did not stay with its creature"

# The creature page's controls beside the creature's picture look the same
# for every creature: a headless frame of a page shows them.
"$(dirname "$PROGRAM")/kelvora_snapshot" "$WORK/expected_page.png" 1 0 0 0 1 0 2 > /dev/null || fail "no headless page"
PAGE_CONTROLS=60x34+236+92
xdotool key Return; sleep 0.5
shot page
differ=$(compare -metric AE -fuzz 5% "$WORK/page.png[$PAGE_CONTROLS]" "$WORK/expected_page.png[$PAGE_CONTROLS]" null: 2>&1)
[ "$differ" = "0" ] || fail "Enter did not open the creature page ($differ pixels differ from a page's controls)"
xdotool key m; sleep 0.5
shot back
[ "$(ring_pixels back)" -ge 10 ] || fail "the mark was lost on the way to the page and back"
echo "find creature test passed"
