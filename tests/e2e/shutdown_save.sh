#!/bin/sh
# Ended by the desktop (SIGTERM) before the world was ever saved, with no file
# chooser to ask for a name: the world goes under a new name into the data
# folder of the user's home, all four of its files.
set -u
PROGRAM=$1
. "$(dirname "$0")/xvfb.inc"
work_folder
start_xvfb
# The program sees only an empty folder as PATH (start_program's), so a zenity
# installed on this machine can never open and wait for a user.
start_world "$PROGRAM"
kill -TERM "$APP"
wait_exit 20 || fail "the program still runs 20 s after SIGTERM"
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE after SIGTERM"
DATA=$APP_HOME/.local/share/kelvora
INDEX=$(ls "$DATA"/world-*.qvr 2>/dev/null | head -1)
[ -n "$INDEX" ] || fail "no world in $DATA"
BASE=${INDEX%.qvr}
for suffix in _4_4_4.dna _4_4_4.env _4_4_4.kvr; do
    [ -s "$BASE$suffix" ] || fail "$BASE$suffix is missing"
done
grep -q "saved as $INDEX" "$APP_ERR" || fail "the program did not say where the world went"
echo "shut-down save test passed"
