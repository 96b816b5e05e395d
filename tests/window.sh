#!/usr/bin/env bash
# Plays the given program in a real window with real input. Needs a display, such as xvfb-run gives.
set -euo pipefail
game=$1
work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
export SDL_AUDIODRIVER=dummy

fail() {
    echo "window test: $1" >&2
    exit 1
}

# Tries a command until it succeeds, for a long time, since the machine may be busy.
await() {
    local what=$1
    shift
    for _ in $(seq 240); do
        "$@" && return 0
        sleep 0.25
    done
    fail "never saw $what"
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Burrow Hen$' 2>/dev/null)
}

# Whether the pixel at X Y has channels that meet an ImageMagick expression.
pixel_is() {
    [[ $(xwd -silent -id "$window" | convert xwd:- -crop "1x1+$1+$2" -format "%[fx:$3]" info:) == 1 ]]
}

"$game" --help | grep -q -- --device || fail "--help does not explain the options"
"$game" --size huge 2>/dev/null && fail "a bad option was accepted"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
    timeout 60 "$game" --data unseen 2>/dev/null || status=$?
((status == 1)) || fail "the game ran on without a display"

"$game" --data saves --size 640x1050 --lang en --seed 1 &
pid=$!
await "a window" find_window
await "the home screen's start button" pixel_is 210 605 'g > r + 0.2 && g > b + 0.2'

"$game" --data saves 2>second.txt && fail "a second copy started on the same saves"
[[ -s second.txt ]] || fail "the second copy did not say why it refused"

start_run() {
    xdotool mousemove --window "$window" 320 605 click 1
    pixel_is 490 925 'r > 0.8 && b < 0.4'
}
await "a run's jump button" start_run

kill -TERM "$pid"
wait "$pid" || fail "the game did not end cleanly on SIGTERM"
pid=
grep -q '"tutori"' saves/drill.GameData.json || fail "quitting did not write the pending save"

"$game" --data hung-up &
pid=$!
await "a second window" find_window
kill -HUP "$pid"
wait "$pid" || fail "the game did not end cleanly when its terminal closed"
pid=
echo "window test: ok"
