#!/usr/bin/env bash
# Usage: window-test.sh PROGRAM CASE
# Starts the real program on a virtual display of its own.
set -euo pipefail

program=$1
work=$(mktemp -d)
log=$work/log
trap 'jobs -p | xargs -r kill 2>/dev/null; wait; rm -rf "$work"' EXIT

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy
# The graphics driver is unloaded before the leak check runs, which makes all that it keeps look lost.
export ASAN_OPTIONS=detect_leaks=0
cd "$work"

fail() {
    echo "$1" >&2
    cat "$log" >&2
    exit 1
}

# Usage: eventually FAILURE COMMAND...
eventually() {
    for _ in {1..600}; do
        "${@:2}" && return
        sleep 0.2
    done
    fail "$1"
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>display 2>"$log" &
    eventually "The virtual display did not start." test -s display
    DISPLAY=:$(<display)
    export DISPLAY
}

shows_a_picture() {
    kill -0 "$game" || fail "The game ended by itself."
    (($(import -silent -window root -format %k info:) > 200))
}

expect_refusal() {
    local status=0
    "$program" 2>"$log" || status=$?
    ((status == 1)) || fail "The exit status was $status."
    grep -qE "$1" "$log" || fail "The message does not say: $1"
}

case $2 in
DrawsAndSavesOnClose)
    start_display
    "$program" 2>"$log" &
    game=$!
    eventually "No frame was drawn." shows_a_picture
    save=$XDG_DATA_HOME/verdalia/player-progress.json
    eventually "No level was entered." test -s "$save"
    rm "$save"
    # With no window manager there is no close button. This signal reaches the game as the same request.
    kill -TERM "$game"
    wait "$game" || fail "Closing gave the exit status $?."
    test -s "$save" || fail "Closing did not save."
    ;;
NamesBrokenContent)
    start_display
    cp "$program" .
    cp -rL "$(dirname "$program")/content" .
    sed -i 's/"bold":/"blod":/' content/theme.json
    program=./$(basename "$program")
    expect_refusal 'theme.json: .*bold'
    ;;
NeedsOpenGl)
    start_display
    export MESA_GL_VERSION_OVERRIDE=2.1
    expect_refusal 'OpenGL 3.3'
    ;;
NeedsADisplay)
    expect_refusal 'no display'
    ;;
*)
    echo "Unknown case: $2" >&2
    exit 2
    ;;
esac
