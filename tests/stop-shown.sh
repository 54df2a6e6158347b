#!/bin/bash
# tests/stop-shown.sh TESTS: plays the long visit of ./test show, in each of its screen shapes one after the other, with
# the tests program TESTS, in a window on the current X display, and stops it as its watcher would, with Ctrl+C and
# then with a termination. Each time the run must end in a few seconds (half a minute is allowed for a busy machine),
# saying that it was stopped, without starting the next shape, and leave no process behind. A desktop's close button
# comes to the run as the same quit, but only from a window manager, which a bare X server lacks.
set -euo pipefail
tests=$1
# Each run in a process group of its own, which Ctrl+C reaches as a whole, and in which SIGINT is not ignored as it is
# for a background command of a script.
set -m

log=$(mktemp)
run=
trap '[ -z "$run" ] || kill -KILL -- -"$run" 2>/dev/null; rm -f "$log"' EXIT

fail() {
    echo "$1 It printed:" >&2
    tail -n 40 "$log" >&2
    exit 1
}

# stop SIGNAL: starts the run, and sends the signal once its window is up and it has played a little.
stop() {
    env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
        "$tests" --gtest_filter='Shapes/ServedTourJourney.*' --show --gtest_brief=1 >"$log" 2>&1 &
    run=$!
    timeout 120 xdotool search --sync --onlyvisible --name '^Tsudoi$' >/dev/null || fail "No window opened."
    sleep 2
    case $1 in
    INT) kill -INT -- -"$run" ;; # as a terminal sends Ctrl+C: to the whole group
    TERM) kill -TERM "$run" ;;
    esac
    timeout 30 tail --pid="$run" -f /dev/null || fail "After SIG$1, the run went on."
    local status=0
    wait "$run" || status=$?
    grep -q '^C++ exception with description "Stopped: ' "$log" || fail "After SIG$1, it ended ($status) unstopped."
    [ "$status" -eq 1 ] || fail "After SIG$1, it ended with status $status."
    ! grep -E 'Sanitizer|runtime error' "$log" || fail "After SIG$1, it went wrong on the way out."
    # An ended child that nobody has reaped yet (a sanitizer's symbolizer, say) is no process left running.
    ! pgrep -a -g "$run" -r D,I,R,S,T,t,W || fail "After SIG$1, processes of the run were left."
    run=
}

stop INT
stop TERM
