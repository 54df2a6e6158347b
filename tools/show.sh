#!/bin/bash
# tools/show.sh TESTS [FILTER]: the answering server's visit of a new player, as the tour of the tests program TESTS
# plays it (its first screen shape, or those of FILTER), in a window at a player's pace and with its sound.
# Without a display it opens a virtual one of its own, out of the terminal's reach, so that Ctrl+C stops the run and
# not the display under it; that display ends with the run. The tests program takes this script's place, so that a
# termination sent to the script reaches the run itself.
set -euo pipefail
tests=$1
filter=${2:-Shapes/ServedTourJourney.*/S16x9}

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    number=$(mktemp)
    # In a session of its own, which a terminal's signals don't reach; its watch outlives this script's exec, since
    # the run keeps the script's process id.
    setsid sh -c 'Xvfb -displayfd 3 -nolisten tcp -screen 0 1400x800x24 3>"$1" 2>/dev/null & display=$!
                  tail --pid="$2" -f /dev/null; kill "$display"' sh "$number" "$$" </dev/null >/dev/null 2>&1 &
    for _ in $(seq 100); do
        [ ! -s "$number" ] || break
        sleep 0.1
    done
    display=$(cat "$number")
    rm -f "$number"
    [ -n "$display" ] || { echo "No virtual display could be opened (Xvfb)." >&2; exit 1; }
    export DISPLAY=:$display
    echo "There is no display here, so the visit plays on a virtual one of its own, $DISPLAY." >&2
fi
exec "$tests" --gtest_filter="$filter" --show --gtest_brief=1
