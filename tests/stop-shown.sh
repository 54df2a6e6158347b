#!/bin/bash
# tests/stop-shown.sh TESTS: plays the long visit of ./test show, in each of its screen shapes one after the other, with
# the tests program TESTS, in a window on the current X display, and stops it as its watcher would, with Ctrl+C and
# then with a termination; then once more as ./test show plays it where there is no display, on a virtual display of
# its own, and stops that with Ctrl+C. Each time the run must end in a few seconds (half a minute is allowed for a busy
# machine), saying "Stopped." and no failure, with the status of a program ended by that signal, without starting the
# next shape, and leave no process behind, nor the virtual display. A desktop's close button comes to the run as the
# same quit, but only from a window manager, which a bare X server lacks.
set -euo pipefail
tests=$1
show=$(dirname "$0")/../tools/show.sh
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

# stop SIGNAL [own]: starts the run, on the current display or, with "own", where there is none, and sends the signal
# once its window is up and it has played a little.
stop() {
    local display=${DISPLAY:-}
    if [ "${2:-}" = own ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
            "$show" "$tests" 'Shapes/ServedTourJourney.*' >"$log" 2>&1 &
        run=$!
        for _ in $(seq 100); do
            display=$(sed -n 's/.* a virtual one of its own, \(:[0-9]*\)\.$/\1/p' "$log")
            [ -z "$display" ] || break
            sleep 0.1
        done
        [ -n "$display" ] || fail "No virtual display was opened."
    else
        env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
            "$tests" --gtest_filter='Shapes/ServedTourJourney.*' --show --gtest_brief=1 >"$log" 2>&1 &
        run=$!
    fi
    DISPLAY=$display timeout 120 xdotool search --sync --onlyvisible --name '^Tsudoi$' >/dev/null ||
        fail "No window opened."
    sleep 2
    case $1 in
    INT) kill -INT -- -"$run" ;; # as a terminal sends Ctrl+C: to the whole group
    TERM) kill -TERM "$run" ;;
    esac
    timeout 30 tail --pid="$run" -f /dev/null || fail "After SIG$1, the run went on."
    local status=0
    wait "$run" || status=$?
    [ "$(tail -n 1 "$log")" = Stopped. ] || fail "After SIG$1, it ended ($status) without saying that it stopped."
    ! grep -E 'FAILED|Failure|PASSED' "$log" || fail "After SIG$1, it reported the stop as a test's result."
    [ "$status" -eq $((128 + $(kill -l "$1"))) ] || fail "After SIG$1, it ended with status $status."
    ! grep -E 'Sanitizer|runtime error' "$log" || fail "After SIG$1, it went wrong on the way out."
    # An ended child that nobody has reaped yet (a sanitizer's symbolizer, say) is no process left running.
    ! pgrep -a -g "$run" -r D,I,R,S,T,t,W || fail "After SIG$1, processes of the run were left."
    if [ "${2:-}" = own ]; then
        # The display's watch looks once a second.
        for _ in $(seq 50); do
            DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 || break
            sleep 0.1
        done
        ! DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 ||
            fail "After SIG$1, its virtual display $display was left."
    fi
    run=
}

stop INT
stop TERM
stop INT own
