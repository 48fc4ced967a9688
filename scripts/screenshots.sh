#!/bin/sh
# Takes the screenshots of docs/screens: the real window under Xvfb during the
# start-up sequence, at start and after a minute (with the CPU it used
# meanwhile), and a headless frame with food fed and substances shown.
set -e
cd "$(dirname "$0")/.."
scripts/deps.sh shots
scripts/build.sh build
. tests/e2e/xvfb.inc
start_xvfb
trap 'kill $APP 2>/dev/null || true; stop_xvfb' EXIT
SDL_AUDIODRIVER=dummy build/kelvora &
APP=$!
WIN=$(wait_window "Kelvora Ver. 1.0")
# The start-up sequence at about frames 200, 220 and 310 (the words and the
# grid show for a few frames only: keep the shots that caught them), then
# its last frame, right after the click that cuts it short.
sleep 2
import -window "$WIN" docs/screens/startup-1.png
sleep 0.2
import -window "$WIN" docs/screens/startup-2.png
sleep 0.9
import -window "$WIN" docs/screens/startup-3.png
xdotool mousemove --window "$WIN" 200 200 click 1
import -window "$WIN" docs/screens/startup-4.png
sleep 2
import -window "$WIN" docs/screens/start.png
START=$(awk '{print $14 + $15}' /proc/$APP/stat)
sleep 60
END=$(awk '{print $14 + $15}' /proc/$APP/stat)
import -window "$WIN" docs/screens/after-a-minute.png
echo "CPU over 60 s of wall time: $(( (END - START) * 100 / $(getconf CLK_TCK) / 60 ))% of one core"
kill -TERM $APP
wait $APP || true
build/kelvora_snapshot docs/screens/fed.png 300 60 400 0 5
build/kelvora_snapshot docs/screens/grown-and-fed.png 300 40 300 3 5 240
build/kelvora_snapshot docs/screens/food-list.png 300 60 400 0 5 0 3
build/kelvora_snapshot docs/screens/creature-list.png 300 60 400 0 5 0 1
build/kelvora_snapshot docs/screens/creature-page.png 300 60 400 0 5 0 2
build/kelvora_snapshot docs/screens/profile-page.png 300 60 400 0 5 0 6
for f in docs/screens/*.png; do convert "$f" "$f"; done
