#!/bin/bash
# tests/shown-looks.sh TESTS: plays a short journey of the tests program TESTS shown, in a window on the current X
# display, which must be too small for some of the screens that the journey takes screenshots of (1334 x 750,
# 1024 x 768 and 1500 x 750), as a laptop's is for the long visit of ./test show. Its screenshots must still look as
# approved, each taken whole at the size of its screen, and the run must end with status 0, saying that it passed.
set -euo pipefail
tests=$1
log=$(mktemp)
run=
trap '[ -z "$run" ] || kill -KILL "$run" 2>/dev/null; rm -f "$log"' EXIT

fail() {
    echo "$1 It printed:" >&2
    tail -n 40 "$log" >&2
    exit 1
}

env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    "$tests" --gtest_filter='HeaderJourney.ShowsThePlayerAndThePlace' --show --gtest_brief=1 >"$log" 2>&1 &
run=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tsudoi$' | head -1) || fail "No window opened."
read -r width height < <(xdotool getwindowgeometry --shell "$window" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' | paste -sd ' ')
((width < 1500 || height < 768)) || fail "The window is ${width} x ${height}, big enough for every screenshot."
status=0
wait "$run" || status=$?
run=
! grep -E 'Failure|FAILED' "$log" || fail "A screenshot of the shown run failed."
! grep -E 'Sanitizer|runtime error' "$log" || fail "The shown run went wrong."
[ "$status" -eq 0 ] || fail "The shown run ended with status $status."
[ "$(tail -n 1 "$log")" = "The shown run passed." ] || fail "The shown run did not say that it passed."
