#!/bin/sh
# The packaged Windows program under wine64, in an X server of its own (Xvfb):
#   run.sh WINDOWS_BUILD NATIVE_BUILD
# The zip is unpacked into a folder with a blank in its name and run from there with nothing
# but Wine's own DLLs besides: whatever it lacks, it lacks on Windows too. The local HTTPS
# service is the native build's local_service_helper on 127.0.0.1. Wine, the home and the
# X server are this run's own, in a temporary folder. Prints "N passed, M failed".
set -u

win_build=$(cd "$1" && pwd)
native=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")/../.." && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$win_build/CMakeCache.txt")
zip=$win_build/wordloom-$version-win64.zip
helper=$native/tests/local_service_helper
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo "$(dirname "$wine")/wineserver")

work=$(mktemp -d /tmp/wordloom-wine-XXXXXX)
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run"
export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export no_proxy='*' NO_PROXY='*'
unset WINEPATH
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

pids=""
cleanup() {
    for p in $pids; do kill "$p" 2>/dev/null; done
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "PASS: $1"; }
fail() { failed=$((failed + 1)); echo "FAIL: $1"; }
check() { # name, then a command that must succeed
    name=$1
    shift
    if "$@"; then pass "$name"; else fail "$name"; fi
}
both() { [ "$1" = yes ] && [ "$2" = yes ]; }
is() { if "$@"; then echo yes; else echo no; fi; }
# The program's output without the CRs of the Windows console's text mode.
unix_text() { tr -d '\r'; }

app="$work/Program Files/wordloom"
mkdir -p "$work/Program Files"
unzip -q "$zip" -d "$work/Program Files" && mv "$work/Program Files/wordloom-$version-win64" "$app"
exe="$app/wordloom.exe"
winpath() { "$wine" winepath -w "$1" 2>/dev/null | unix_text; }
# The first window whose title matches $1, looked for every 0.2 s, $2 times; empty if none.
wait_for_window() {
    for _ in $(seq "$2"); do
        found=$(xdotool search --name "$1" 2>/dev/null | head -n 1)
        [ -n "$found" ] && { echo "$found"; return; }
        sleep 0.2
    done
}

# The X server of this run, there before Wine starts: Wine's own processes keep the display
# they were started with.
Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>"$work/display" 2>/dev/null &
pids="$pids $!"
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -w 2>/dev/null || true

# The version resource that Explorer shows.
check "the program carries its version resource" \
    sh -c "strings -el '$exe' | grep -A1 -x FileVersion | grep -qx '$version'"

# --- The command line: version, and a translation over HTTPS from the local service.
out=$("$wine" "$exe" --version 2>"$work/err" | unix_text)
check "--version prints the version" [ "$out" = "wordloom $version" ]

fifo=$work/service-input
mkfifo "$fifo"
"$helper" "$work/service.ini" <"$fifo" >"$work/service.log" 2>&1 &
pids="$pids $!"
exec 3>"$fifo"
for _ in $(seq 50); do grep -q '^ready' "$work/service.log" 2>/dev/null && break; sleep 0.1; done
host=$(sed -n 's/^host=//p' "$work/service.ini")
probe=$(sed -n 's/^probe=//p' "$work/service.ini")
ca=$(winpath "$(sed -n 's/^ca_file=//p' "$work/service.ini")")

# Over HTTPS through Schannel, trusting the system's store as a user's program does. (Wine's
# Schannel does not check the peer's certificate itself; Windows' does.)
printf '[service]\r\nhost=%s\r\nprobe=%s\r\n' "$host" "$probe" >"$app/wordloom.ini"
"$wine" "$exe" translate --from en --no-memory --to de,fr "Valves & taps" >"$work/out" 2>"$work/err"
status=$?
out=$(unix_text <"$work/out")
expected=$(printf 'de\tValves & taps [de]\nfr\tValves & taps [fr]')
check "translate over HTTPS from the local service" both "$(is [ "$status" -eq 0 ])" "$(is [ "$out" = "$expected" ])"
check "the service saw both requests" grep -q '^request fr Valves & taps$' "$work/service.log"
[ "$failed" -eq 0 ] || { echo "--- stderr:"; cat "$work/err"; }

# With [service] ca_file only that authority is trusted; curl checks the chain and the name
# itself, by the host's name (its Schannel check of 7.88 matches no IP address entry).
named=localhost:${host#*:}
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=other \
    -keyout "$work/other.key" -out "$work/other.pem" 2>/dev/null
for ca_case in own other; do
    if [ "$ca_case" = own ]; then file=$ca; else file=$(winpath "$work/other.pem"); fi
    printf '[service]\r\nhost=%s\r\nprobe=%s\r\nca_file=%s\r\n' "$named" "$probe" "$file" \
        >"$app/wordloom.ini"
    "$wine" "$exe" translate --from en --no-memory --to de "Valves" >"$work/out" 2>"$work/err"
    status=$?
    out=$(unix_text <"$work/out")
    if [ "$ca_case" = own ]; then
        check "translate trusts the authority of [service] ca_file" \
            both "$(is [ "$status" -eq 0 ])" "$(is [ "$out" = "$(printf 'de\tValves [de]')" ])"
    else
        check "translate refuses a server of another authority than ca_file's" \
            both "$(is [ "$status" -ne 0 ])" "$(is grep -q 'secure connection' "$work/err")"
    fi
done
printf '[service]\r\nhost=%s\r\nprobe=%s\r\n' "$host" "$probe" >"$app/wordloom.ini"

# --- fill on a small tree: the new names go in with each file's own line ends, the rest of
# the bytes stay; the same bytes as the native build writes.
tree="$work/tree"
mkdir -p "$tree/valves/ball" "$tree/motors"
printf '<qet-directory>\n    <names>\n        <name lang="en">Valves</name>\n    </names>\n</qet-directory>\n' \
    >"$tree/valves/qet_directory"
printf '<qet-directory>\r\n    <names>\r\n        <name lang="en">Ball valves</name>\r\n    </names>\r\n</qet-directory>\r\n' \
    >"$tree/valves/ball/qet_directory"
printf '<qet-directory>\r\n    <names>\r\n        <name lang="en">Motors</name>\r\n    </names>\r\n</qet-directory>\r\n' \
    >"$tree/motors/qet_directory"
cp -r "$tree" "$work/tree-native"
"$wine" "$exe" fill --from en --no-memory --to de "$(winpath "$tree")" >"$work/out" 2>"$work/err"
status=$?
check "fill ends well" [ "$status" -eq 0 ]
# Every line of the file ends with $2 (a regular expression of its bytes before the LF).
no_cr() { ! grep -q "$(printf '\r')" "$1"; }
ends_all() { ! grep -q -v "$2\$" "$1" && [ "$(tail -c 1 "$1" | od -An -c | tr -d ' ')" = '\n' ]; }
lf=$tree/valves/qet_directory
crlf=$tree/motors/qet_directory
check "fill adds the name to an LF file" grep -q '^        <name lang="de">Valves \[de\]</name>$' "$lf"
check "fill keeps LF in an LF file" no_cr "$lf"
check "fill adds the name to a CR LF file" grep -q "^        <name lang=\"de\">Motors \\[de\\]</name>$(printf '\r')\$" "$crlf"
check "fill keeps CR LF in a CR LF file" ends_all "$crlf" "$(printf '\r')"
mkdir -p "$work/native-app" && cp "$native/wordloom" "$native/wordloom.lang" "$work/native-app/"
cp "$work/service.ini" "$work/native-app/wordloom.ini"
QT_QPA_PLATFORM=offscreen "$work/native-app/wordloom" fill --from en --no-memory --to de \
    "$work/tree-native" >/dev/null 2>&1
check "fill writes the bytes the Linux build writes" diff -r "$work/tree-native" "$tree"
exec 3>&-

# --- The window.

# No settings file: the window writes a new one.
rm -f "$app/wordloom.ini"
"$wine" "$exe" >"$work/window.log" 2>&1 &
first=$!
pids="$pids $first"
caption="wordloom - $version - win64_amd64"
window=$(wait_for_window "^$caption\$" 300)
check "the main window shows, titled \"$caption\"" [ -n "$window" ]
if [ -n "$window" ]; then
    sleep 1
    geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
    import -window root "$work/screen.png" 2>/dev/null
    size=$(identify -format '%wx%h' "$work/screen.png" 2>/dev/null)
    colours=$(convert "$work/screen.png" -format '%k' info: 2>/dev/null)
    check "the screenshot is of the screen" [ "$size" = "1280x1024" ]
    # A window drawn by the program has many colours; an empty screen has one.
    check "the screenshot shows the window ($geometry, $colours colours)" \
        [ "${colours:-0}" -gt 50 ]
    w=${geometry%x*}
    h=${geometry#*x}
    check "the window has a usable size ($geometry)" both "$(is [ "${w:-0}" -ge 400 ])" "$(is [ "${h:-0}" -ge 300 ])"
    mkdir -p "$win_build/test-windows"
    cp "$work/screen.png" "$win_build/test-windows/window.png"

    # Unticking the first language (Arabic) is remembered in the settings file, which the
    # window writes with CR LF after every line.
    xdotool mousemove --window "$window" 28 318 click 1
    for _ in $(seq 50); do [ -s "$app/wordloom.ini" ] && break; sleep 0.2; done
    sleep 0.5
    check "the window writes the settings file with CR LF" \
        both "$(is grep -q "^unticked=ar$(printf '\r')\$" "$app/wordloom.ini")" \
        "$(is ends_all "$app/wordloom.ini" "$(printf '\r')")"

    # A second start hands its folder over to the running copy and ends, without a window;
    # the running copy shows the folder's file in its title.
    timeout 60 "$wine" "$exe" "$(winpath "$tree/valves")" >"$work/second.log" 2>&1
    check "a second start ends at once, and well" [ $? -eq 0 ]
    handed=$(wait_for_window "^$caption - .*valves" 100)
    check "the running copy took the folder over" [ "$handed" = "$window" ]
    count=$(xdotool search --name "^wordloom - " 2>/dev/null | wc -l)
    check "a second start opens no window of its own" [ "$count" -eq 1 ]
    check "the first copy still runs" kill -0 "$first"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
