#!/usr/bin/env bash
# The real program in a real window, without a sound device: it starts, follows a resize, takes a click, and ends.
set -euo pipefail
zolvary=$1
data=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL $game; rm -rf "$data"' EXIT

fail() {
    echo "$1"
    cat "$data/log"
    exit 1
}

# Repeats a command for a minute or two, until it succeeds.
await() {
    for _ in $(seq 200); do
        "$@" && return
        kill -0 $game || fail "the game ended early"
        sleep 0.3
    done
    fail "never came true: $*"
}

if env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$zolvary" --data "$data/blind" >"$data/log" 2>&1; then
    fail "it ran without a display"
fi
[ "$(cat "$data/log")" = "zolvary: cannot open a window: no display" ] || fail "not the one line about the display"

SDL_AUDIODRIVER=none "$zolvary" --data "$data/game" >"$data/log" 2>&1 &
game=$!
await xdotool search --onlyvisible --name '^Zolvary$' >"$data/window"
window=$(head -1 "$data/window")
await test -f "$data/game/r.dat"
[ "$(stat -c %s "$data/game/g.dat" "$data/game/r.dat" | xargs)" = "948 5140" ] || fail "the saves have the wrong sizes"

# The back key leaves the intro alone.
await grep -q eventType "$data/log"
xdotool windowfocus "$window" sleep 0.2 key Escape

# At half size, the update popup's yes button is where only a resized picture has it.
xdotool windowsize "$window" 640 360
update_arrives() {
    xdotool mousemove --window "$window" 367 237 click 1
    [ -f "$data/game/packimg1.chs" ]
}
await update_arrives

kill -TERM $game
wait $game || fail "it did not end cleanly"
game=
