#!/bin/sh
# Automatic care: A opens its form over the main window; the keyboard moves
# between its fields, a click picks a field and a click on Care On sets it
# running. The tank view then tells the care in a line under the statistics,
# the world keeps it in its care file beside the index when it is saved, and
# the next start of that world runs it from the first frame.
set -u
PROGRAM=$1
. "$(dirname "$0")/xvfb.inc"
work_folder_with_world reef

geometry() {   # geometry ID: sets W H
    eval "$(xdotool getwindowgeometry --shell "$1")"
    W=$WIDTH H=$HEIGHT
}
# care_ink NAME: pixels of the panel's light blue where the care line goes.
care_ink() {
    convert "$WORK/$1.png" -crop 250x10+10+74 +repage -fill black +opaque "rgb(51,153,255)" \
        -fill white -opaque "rgb(51,153,255)" -format "%[fx:round(mean*w*h)]" info:
}
# care_line_shows NAME: within five seconds a shot NAME shows the care line.
care_line_shows() {
    for _ in $(seq 50); do
        shot "$1"
        [ "$(care_ink "$1")" -ge 150 ] && return 0
        sleep 0.1
    done
    return 1
}
start_xvfb
start_world "$PROGRAM" "$WORK/reef.qvr"
shot before
[ "$(care_ink before)" -lt 60 ] || fail "a care line shows before care was set"
xdotool mousemove --window "$WIN" 200 100 key a
FORM=$(dialog_window) || fail "A opened no window"
geometry "$FORM"
import -window "$FORM" "$WORK/form.png" || fail "no screenshot of the form"
# The Pellets field, the second, by the keyboard: Tab selects its 20, which
# the typing replaces.
xdotool key Tab 2 5
# The Every field, the third row of fields, by a click: its 5 goes, 2 comes.
xdotool mousemove --window "$FORM" $((W - 40)) 178 click 1
sleep 0.2
xdotool key BackSpace 2
sleep 0.2
import -window "$FORM" "$WORK/typed.png"
# Care On, the first of the three buttons along the bottom.
xdotool mousemove --window "$FORM" $((W / 2 - 86)) $((H - 28)) click 1
gone "$FORM" || fail "a click on Care On did not close the form"
care_line_shows cared || fail "no care line over the tank after Care On ($(care_ink cared) pixels of ink)"

kill -TERM "$APP"
wait_exit 20 || fail "the program did not end on SIGTERM"
stop_program
printf 'Kelvora care 1\non 1\nfeed 0 25 2\nclean 10\n' > "$WORK/expected.care"
cmp -s "$WORK/reef.care" "$WORK/expected.care" ||
    fail "the world's care file is not what was set: $(cat "$WORK/reef.care" 2>&1)"

# The next start of the world runs its care from the first frame.
start_world "$PROGRAM" "$WORK/reef.qvr"
care_line_shows reopened || fail "the reopened world shows no care line"
echo "care test passed"
