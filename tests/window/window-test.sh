#!/usr/bin/env bash
# Usage: window-test.sh PROGRAM CASE
# Starts the real program on a virtual display of its own.
set -euo pipefail

program=$1
# A full disk is a small file system of the test's own, mounted where only the test and the game see it.
if [[ $2 == SurvivesAFullDisk && -z ${VERDALIA_OWN_MOUNTS:-} ]]; then
    VERDALIA_OWN_MOUNTS=1 exec unshare --map-root-user --mount "$0" "$@"
fi
work=$(mktemp -d)
log=$work/log
save=$work/data/verdalia/player-progress.json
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

# Prints how many of the screen's pixels differ by more than a tenth from the picture.
drawn_differs_from() {
    kill -0 "$game" || fail "The game ended by itself."
    import -silent -window root "$work/drawn.png"
    local count
    count=$(compare -metric AE -fuzz 10% "$work/drawn.png" "$1" null: 2>&1 || true)
    # Large counts come in the form 1.2e+06.
    printf '%.0f' "$count" 2>/dev/null || echo "$count"
}

# Usage: shows_at X Y COLOUR. Whether the screen's pixel there has that colour (#RRGGBB), give or take a little.
shows_at() {
    kill -0 "$game" || fail "The game ended by itself."
    local shown
    shown=$(import -silent -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1)
    [[ -n $shown ]] || return 1
    local channel
    for channel in 1 3 5; do
        local difference=$((16#${shown:channel:2} - 16#${3:channel:2}))
        ((difference * difference <= 64)) || return 1
    done
}

# The "New plant" button, bottom left of a room.
new_plant='#72B26C'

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

has_saved() {
    kill -0 "$game" || fail "The game ended by itself."
    [[ -s $save && $(stat -c %Y "$save") != 0 ]]
}

# The game's children that are the game's program too. Its log's pipe is a child of its own.
has_helpers() {
    local status
    for status in /proc/[0-9]*/status; do
        grep -qs "^PPid:[[:space:]]*$game\$" "$status" && grep -qs "^Name:[[:space:]]*verdalia" "$status" && return
    done
    return 1
}

# Returns when the game has entered its room, which saves. The log is a pipe, which no limit on files applies to.
start_game() {
    [[ ! -e $save ]] || touch -d @0 "$save"
    "$program" 2> >(cat >>"$log") &
    game=$!
    eventually "No level was entered." has_saved
}

# Leaves a save that cannot be mistaken for a new game's.
play_once() {
    start_game
    kill -TERM "$game"
    wait "$game"
    sed -i 's/"Coins":3,/"Coins":77,/' "$save"
}

# A message of the program's own, in a window of the system's, which has no class. Its width, height, left and top.
message_box() {
    xwininfo -root -children | sed -n 's/.*"Verdalia": ()  *\([0-9]*\)x\([0-9]*\)+\(-\?[0-9]*\)+\(-\?[0-9]*\).*/\1 \2 \3 \4/p'
}

shows_a_message() {
    [[ -n $(message_box) ]]
}

# Usage: expect_message_then_exit PID MESSAGE. Reads the message, closes it as the player would, and expects the
# program to end with status 1 and to have logged MESSAGE.
expect_message_then_exit() {
    local status=0
    local width height x y
    eventually "Nothing was shown on the screen." shows_a_message
    read -r width height x y <<<"$(message_box)"
    # Its one button, in the middle of its foot. The button is as tall as the system's font makes it, and stands 12
    # pixels above the box's lower edge.
    xdotool mousemove $((x + width / 2)) $((y + height - 22)) click 1
    wait "$1" || status=$?
    ((status == 1)) || fail "The exit status was $status."
    grep -qE "$2" "$log" || fail "The message does not say: $2"
}

expect_whole_save() {
    start_game
    grep -q '"Coins":77,' "$save" || fail "The save was lost: $1"
}

case $2 in
DrawsAndSavesOnClose)
    start_display
    # The test host's picture of a new player's first screen, once it has settled. What moves (steam, a hanging
    # that sways, the button that pulses) may differ: a hundredth of the screen.
    "$(dirname "$program")/verdalia-gallery" "$work" first-start >"$log" 2>&1 || fail "The test host drew nothing."
    "$program" 2>"$log" &
    game=$!
    for ((tries = 0; ; ++tries)); do
        differing=$(drawn_differs_from "$work/first-start.png")
        [[ $differing =~ ^[0-9]+$ ]] || fail "The pictures could not be compared: $differing"
        ((differing > 1366 * 768 / 100)) || break
        ((tries < 120)) || fail "Of the window's pixels, $differing differ from the test host's picture."
        sleep 0.5
    done
    echo "The window shows the test host's picture but for $differing pixels."
    eventually "No level was entered." test -s "$save"
    rm "$save"
    # With no window manager there is no close button. This signal reaches the game as the same request.
    kill -TERM "$game"
    wait "$game" || fail "Closing gave the exit status $?."
    test -s "$save" || fail "Closing did not save."
    ;;
SurvivesBeingKilledWhileSaving)
    start_display
    ulimit -c 0
    play_once
    seed=${VERDALIA_KILL_SEED:-$((SRANDOM % 32768))}
    echo "The cuts come from the seed $seed: VERDALIA_KILL_SEED=$seed repeats them."
    RANDOM=$seed
    size=$(stat -c %s "$save")
    steps=(write sync rename sync-folder)
    # Every step of the save on entering the room and of the one on closing, and then at random.
    for ((cut = 0; cut < ${VERDALIA_CUTS:-12}; ++cut)); do
        number=$((cut / 4 % 2 + 1))
        step=${steps[cut % 4]}
        ((cut < 8)) || step=${steps[RANDOM % 4]} number=$((RANDOM % 2 + 1))
        where="$step of save $number"
        if [[ $step == write ]]; then
            byte=$((RANDOM % size))
            where="byte $byte of the $where"
        fi
        echo "Cut at the $where"
        [[ ! -e $save ]] || touch -d @0 "$save"
        VERDALIA_CUT_SAVE="$number $step ${byte:-}" "$program" 2> >(cat >>"$log") &
        game=$!
        if ((number == 2)); then
            for _ in {1..600}; do
                ! kill -0 "$game" 2>/dev/null || [[ $(stat -c %Y "$save") != 0 ]] && break
                sleep 0.2
            done
            kill -TERM "$game" 2>/dev/null || true
        fi
        status=0
        wait "$game" || status=$?
        ((status == 128 + 9)) || fail "The game was not cut at the $where: its exit status was $status."
        # Each save has a temporary file of its own name.
        left=none
        for temporary in "$save".??????.tmp; do
            [[ ! -e $temporary ]] || left=$(stat -c %s "$temporary")
        done
        expect_whole_save "cut at the $where"
        ! compgen -G "$save.??????.tmp" >/dev/null || fail "The next start left the temporary file of the cut."
        # What the cut left shows that it came where it was asked for.
        case $step in
        write) [[ $left == "$byte" ]] ;;
        sync | rename) [[ $left != none && $left != 0 ]] ;;
        sync-folder) [[ $left == none ]] ;;
        esac || fail "The cut at the $where came elsewhere: the temporary file held ${left} bytes."
        kill -TERM "$game"
        wait "$game"
        unset byte
    done
    for ((kills = ${VERDALIA_KILLS:-1}; kills > 0; --kills)); do
        start_game
        delay=0.0$((RANDOM % 6))$((RANDOM % 10))
        kill -TERM "$game"
        sleep "$delay"
        kill -KILL "$game" || true
        wait "$game" || true
        expect_whole_save "killed $delay s into closing"
        kill -TERM "$game"
        wait "$game"
    done
    ;;
SurvivesAFullDisk)
    start_display
    play_once
    expect_whole_save "before the disk was full"
    folder=$(dirname "$save")
    cp "$save" kept
    mount -t tmpfs -o size=1m tmpfs "$folder"
    cp kept "$save"
    dd if=/dev/zero of="$folder/filler" bs=4k 2>/dev/null || true
    kill -TERM "$game"
    wait "$game" || fail "Closing gave the exit status $?."
    grep -q 'Unable to save.*No space left' "$log" || fail "The failure was not reported."
    cp "$save" kept
    umount "$folder"
    cp kept "$save"
    expect_whole_save "the disk was full"
    ;;
AllowsOneCopyAtATime)
    start_display
    start_game
    before=$(stat -c %Y:%s "$save")
    "$program" 2>>"$log" &
    expect_message_then_exit $! "is already running"
    [[ $(stat -c %Y:%s "$save") == "$before" ]] || fail "The second copy touched the save."
    kill -0 "$game" || fail "The first copy ended."
    ;;
LeavesAnUnreadableSaveAlone)
    start_display
    play_once
    chmod 000 "$save"
    cp -p "$save" kept
    # Such a file is no obstacle to root, which the test may well be.
    as_player=()
    ((EUID != 0)) || as_player=(setpriv --bounding-set=-dac_override,-dac_read_search)
    "${as_player[@]}" "$program" 2>>"$log" &
    expect_message_then_exit $! "cannot be read \\(Permission denied\\)"
    cmp "$save" kept || fail "The save was changed."
    [[ $(stat -c %a "$save") == 0 && ! -e $save.damaged-1 ]] || fail "The save was moved or changed."
    chmod 600 "$save"
    expect_whole_save "once it could be read again"
    ;;
RunsFromItsPrefix)
    start_display
    cmake --install "$(dirname "$program")" --prefix prefix >"$log"
    entry=prefix/share/applications/verdalia.desktop
    test -s "prefix/share/icons/hicolor/scalable/apps/$(sed -n 's/^Icon=//p' $entry).svg" || fail "The entry has no icon."
    program=prefix/bin/$(sed -n 's/^Exec=//p' $entry)
    start_game
    eventually "No frame was drawn." shows_a_picture
    ;;
WarmsTheDriverOnce)
    start_display
    export XDG_CACHE_HOME=$work/cache
    note=$XDG_CACHE_HOME/verdalia/warmed-driver
    start_game
    grep -q "The first room waited .* for the driver's warm-up" "$log" || fail "The first room did not wait."
    eventually "The helpers did not finish." test -s "$note"
    ! has_helpers || fail "A helper outlived its share."
    grep -q llvmpipe "$note" || fail "The note does not name the driver: $(<"$note")"
    kill -TERM "$game"
    wait "$game"
    : >"$log"
    start_game
    ! has_helpers || fail "The driver was warmed again."
    ! grep -q "The first room waited" "$log" || fail "The first room waited for a warm driver."
    ;;
DrawsAtAnySizeAndPlace)
    start_display
    start_game
    eventually "No frame was drawn." shows_a_picture
    window=$(xdotool search --onlyvisible --pid "$game" | head -1)
    [[ -n $window ]] || fail "The game's window was not found."
    # Taller and wider than the screen, then smaller, then sizes and places in quick turns, as a hurried hand gives.
    for size in "1366 769" "1800 1200" "900 500"; do
        xdotool windowsize "$window" $size
        sleep 1
        eventually "Nothing was drawn at the size $size." shows_a_picture
    done
    RANDOM=27
    for _ in {1..150}; do
        xdotool windowsize "$window" $((640 + RANDOM % 1400)) $((360 + RANDOM % 1000))
        xdotool windowmove "$window" $((RANDOM % 1600 - 800)) $((RANDOM % 1000 - 500))
        sleep 0.0$((RANDOM % 5))
    done
    xdotool windowsize "$window" 1366 768 windowmove "$window" 0 0
    sleep 1
    eventually "Nothing was drawn after the last change of size." shows_a_picture
    kill -TERM "$game"
    wait "$game" || fail "Closing gave the exit status $?."
    ;;
LeavesOutAHugeNewsPicture)
    start_display
    cp "$program" .
    cp -rL "$(dirname "$program")/content" .
    program=./$(basename "$program")
    # The same few kilobytes, with a header that claims 20000 by 20000 pixels.
    picture=content/News/NewsImage.jpg
    frame=$(LC_ALL=C grep -obUaP '\xff\xc0' "$picture" | head -1 | cut -d: -f1)
    printf '\x4e\x20\x4e\x20' | dd of="$picture" bs=1 seek=$((frame + 5)) conv=notrunc status=none
    start_game
    eventually "No frame was drawn." shows_a_picture
    grep -q "news comes without its picture.*20000×20000" "$log" || fail "The picture was not refused."
    peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$game/status")
    ((peak < 1000000)) || fail "The game took $peak kB."
    kill -TERM "$game"
    wait "$game" || fail "Closing gave the exit status $?."
    ;;
StaysWithinItsMemory)
    start_display
    # The last room of the story, the fullest, as the simulated player leaves it.
    # A play of the room that has not ended in a few minutes is stuck, and says so rather than waiting for ctest.
    status=0
    timeout 240 "$(dirname "$program")/verdalia-gallery" "$work" played-10 >"$log" 2>&1 || status=$?
    ((status != 124)) || fail "The play of the room that writes its save did not end within 4 minutes."
    ((status == 0)) || fail "The room could not be played (exit status $status)."
    test -s "$work/played-10.json" || fail "The played room left no save."
    mkdir -p "$(dirname "$save")"
    cp "$work/played-10.json" "$save"
    # Painting on 8 threads, as on the smallest machine the game is made for, and with nothing of the driver's kept
    # from a start before, as at a first start, which takes the most.
    export LP_NUM_THREADS=8 XDG_CACHE_HOME=$work/cache
    start_game
    # The save opens on the title, with Continue lit, which leads into the room.
    eventually "The title was not shown." shows_at 252 295 '#73B56E'
    window=$(xdotool search --onlyvisible --pid "$game" | head -1)
    [[ -n $window ]] || fail "The game's window was not found."
    xdotool windowfocus --sync "$window"
    xdotool mousemove 252 295 click 1
    eventually "The room was not entered." shows_at 40 700 "$new_plant"
    # A look round the room one way and back, as a player does on coming in.
    for key in q e; do
        xdotool keydown "$key"
        sleep 3
        xdotool keyup "$key"
    done
    # The plant waiting in the tray is taken and set down on the rug.
    xdotool mousemove 683 690 click 1
    sleep 3
    xdotool mousemove 640 430 click 1
    sleep 3
    # The four plant cards, each with its pictures, opened and closed again, as a player weighs a choice.
    for _ in 1 2 3; do
        xdotool mousemove 117 715 click 1
        eventually "The plant cards were not shown." shows_at 40 700 '#4D5B39'
        sleep 5
        xdotool mousemove 1316 46 click 1
        eventually "The plant cards did not close." shows_at 40 700 "$new_plant"
        sleep 1
    done
    kill -0 "$game" || fail "The game ended by itself."
    peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$game/status")
    megabytes=$(awk -v kilobytes="$peak" 'BEGIN { printf "%.1f", kilobytes / 1024 }')
    echo "The game's memory peaked at $megabytes MB."
    ((peak <= 250 * 1024)) || fail "The game took $megabytes MB at its peak, more than 250."
    kill -TERM "$game"
    wait "$game" || fail "Closing gave the exit status $?."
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
