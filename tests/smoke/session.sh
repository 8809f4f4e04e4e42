#!/bin/sh
# Runs inside xvfb-run: starts the program, checks its window and a second start, takes a
# screenshot and closes the program with its own Close button.
# Usage: session.sh <program folder> <window caption> <screenshot file> <scratch folder>
set -u

dir=$1
caption=$2
shot=$3
work=$4

export QT_QPA_PLATFORM=xcb
# The single-instance channel lives here; a private folder keeps other runs out of it.
export TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$TMPDIR" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

first=""
second=""
cleanup() {
    for p in $first $second; do kill -9 "$p" 2>/dev/null; done
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do
        [ -f "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }
    done
    exit 1
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The visible windows with exactly the program's caption.
windows() { xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null; }

alive() { kill -0 "$1" 2>/dev/null; }

# Waits up to $2 tenths of a second for process $1 to end; its exit status then is in $status.
wait_exit() {
    n=0
    while alive "$1"; do
        [ "$n" -ge "$2" ] && return 1
        sleep 0.1
        n=$((n + 1))
    done
    wait "$1"
    status=$?
    return 0
}

# Help hands the guide to the desktop's opener; this one only notes what it was given. The
# desktop knows a PDF viewer, as the program asks first.
mkdir -p "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s/opened"\n' "$work" >"$work/bin/xdg-open"
printf '#!/bin/sh\necho org.gnome.Evince.desktop\n' >"$work/bin/xdg-mime"
chmod +x "$work/bin/xdg-open" "$work/bin/xdg-mime"

PATH="$work/bin:$PATH" "$dir/wordloom" >"$work/first.log" 2>&1 &
first=$!

wid=""
n=0
while [ -z "$wid" ]; do
    alive "$first" || fail "the program ended before its window appeared"
    [ "$n" -ge 150 ] && fail "no window titled \"$caption\" within 15 s"
    sleep 0.1
    n=$((n + 1))
    wid=$(windows | head -n 1)
done
echo "window: \"$caption\" is shown (id $wid)"

# A second start must hand over and end without a window of its own.
start=$(now_ms)
"$dir/wordloom" >"$work/second.log" 2>&1 &
second=$!
most=1
n=0
while alive "$second" && [ "$n" -lt 100 ]; do
    count=$(windows | wc -l)
    [ "$count" -gt "$most" ] && most=$count
    sleep 0.05
    n=$((n + 1))
done
wait_exit "$second" 1 || fail "the second start still runs after 5 s"
took=$(($(now_ms) - start))
second=""
[ "$status" -eq 0 ] || fail "the second start ended with status $status"
[ "$most" -eq 1 ] || fail "the second start showed a window of its own"
alive "$first" || fail "the first copy ended at the second start"
[ "$(windows | wc -l)" -eq 1 ] || fail "not exactly one window after the second start"
echo "second start: ended with status 0 after $took ms, no second window"

import -window "$wid" "$shot" || fail "no screenshot"
echo "screenshot: $shot"

# Help is the eleventh button of the main tool bar (Tag 10), 38 pixels each.
xdotool mousemove --window "$wid" 435 24 click 1
n=0
while [ ! -s "$work/opened" ]; do
    [ "$n" -ge 50 ] && fail "Help opened nothing within 5 s"
    sleep 0.1
    n=$((n + 1))
done
opened=$(cat "$work/opened")
[ "$opened" = "file://$dir/wordloom.pdf" ] || [ "$opened" = "$dir/wordloom.pdf" ] \
    || fail "Help opened \"$opened\" instead of the guide beside the program"
echo "help: opened $opened"

# The program's own Close button, the first button of the main tool bar. With no translation
# and no edit, the close query asks nothing.
xdotool mousemove --window "$wid" 25 24 click 1
wait_exit "$first" 100 || fail "the program did not end within 10 s of pressing Close"
first=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "close: the Close button ended the program with status 0"
