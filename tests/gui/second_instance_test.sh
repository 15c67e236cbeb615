#!/usr/bin/env bash
# Starts the desktop program twice on a virtual display. The second start
# shows "Tallowbright is Currently Running"; once that is answered it must
# end with status 0 and without a sanitizer report. Exits 77 (skipped)
# when xvfb-run, xauth or xdotool is missing.
# Usage: second_instance_test.sh PROGRAM
set -u
program=$1
for tool in xvfb-run xauth xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed"
        exit 77
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime TALLOW_CONFIG_DIR=$work/config XDG_STATE_HOME=$work/state

xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    program=$1
    work=$2
    "$program" >"$work/first.log" 2>&1 &
    first=$!
    # The first run holds the instance lock once its window is up.
    if ! timeout 60 xdotool search --sync --all --pid "$first" --name "^Tallowbright" >/dev/null; then
        echo "the first run showed no window"
        kill "$first"
        exit 1
    fi
    "$program" >"$work/second.log" 2>&1 &
    second=$!
    # Without a window manager the box gets no focus of its own: give it the
    # focus and answer it until the second run has ended.
    for _ in $(seq 60); do
        kill -0 "$second" 2>/dev/null || break
        box=$(xdotool search --all --pid "$second" --name "^Tallowbright$" 2>/dev/null | head -n 1)
        if [ -n "$box" ]; then
            xdotool windowfocus "$box" key Return 2>/dev/null
        fi
        sleep 1
    done
    if kill -0 "$second" 2>/dev/null; then
        echo "the second run did not end"
        kill "$second" "$first"
        exit 1
    fi
    wait "$second"
    status=$?
    kill "$first"
    wait "$first"
    echo "second run: status $status"
    cat "$work/second.log"
    [ "$status" -eq 0 ] && ! grep -q "Sanitizer" "$work/second.log"
' bash "$program" "$work"
