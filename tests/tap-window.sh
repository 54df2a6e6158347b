#!/bin/bash
# Starts the program of a build folder on the current X display, as a new player, and clicks the middle of its window
# until the game reports a tap. Then it must quit cleanly, having printed no error.
set -euo pipefail
build=$1
home=$(mktemp -d)
log=$home/log
game=
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; rm -rf "$home"' EXIT

fail() {
    echo "$1 It printed:" >&2
    cat "$log" >&2
    exit 1
}

export XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_CONFIG_HOME=$home/config
"$build/tsudoi-pack" --out "$build/content" --install >/dev/null
TSUDOI_VERBOSE=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/tsudoi" >"$log" 2>&1 &
game=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tsudoi$' | head -1) || fail "The game opened no window."
for _ in $(seq 60); do
    xdotool mousemove --window "$window" 667 375 mousedown 1 sleep 0.1 mouseup 1 sleep 0.4 || fail "The window is gone."
    grep -q 'Tapped ' "$log" && break
done
grep -q 'Tapped ' "$log" || fail "No click reached the game."

kill -TERM "$game"
timeout 10 tail --pid="$game" -f /dev/null || fail "The game did not quit."
wait "$game" || fail "The game ended with status $?."
game=
! grep -q '^error' "$log" || fail "The game reported an error."
