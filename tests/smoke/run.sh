#!/bin/sh
# Unpacks the portable package into a temporary folder and runs the real-window checks of
# session.sh on a private virtual X display.
# Usage: run.sh <build folder> <package file name without .tar.gz> <window caption>
set -eu

build=$(cd "$1" && pwd)
package=$2
caption=$3
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/wordloom-smoke.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Packed to a folder of our own, so that a concurrent `make package` is not disturbed.
cpack -G TGZ --config "$build/CPackConfig.cmake" -B "$work/pack" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
mkdir "$work/unpacked"
tar -xzf "$work/pack/$package.tar.gz" -C "$work/unpacked"
dir="$work/unpacked/$package"

for f in wordloom wordloom.lang wordloom.pdf wordloom.desktop wordloom.png INSTALL; do
    [ -s "$dir/$f" ] || fail "the package lacks $f"
done
[ -x "$dir/wordloom" ] || fail "the program is not executable"
desktop-file-validate "$dir/wordloom.desktop" || fail "wordloom.desktop does not validate"
pdfinfo "$dir/wordloom.pdf" | grep -q '^Title: *wordloom user guide$' || fail "wordloom.pdf is no guide"
# Headings without "fi", which the PDF may hold as a ligature.
text=$(pdftotext "$dir/wordloom.pdf" -)
for heading in "The Translation page" "The Language page" "The Setup page" \
    "beside the program" "Proxies" "When the service refuses requests"; do
    echo "$text" | grep -qF "$heading" || fail "the guide lacks \"$heading\""
done
pictures=$(pdfimages -list "$dir/wordloom.pdf" | tail -n +3 | wc -l)
[ "$pictures" -ge 3 ] || fail "the guide holds $pictures screenshots, not 3"
echo "package: $package.tar.gz holds the program, the guide, its files and a valid menu entry"

# The translate command is never pressed here; even so, nothing may reach the internet.
printf '[service]\nhost=127.0.0.1:9\nprobe=http://127.0.0.1:9/\n' >"$dir/wordloom.ini"

# A home of its own: what the program keeps goes beside it, and nothing into the user's folders.
home="$work/home"
mkdir "$home"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_STATE_HOME="$home/.local/state" XDG_CACHE_HOME="$home/.cache"

# -a picks a free display; a start number of our own keeps parallel runs from racing for it.
xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 1280x1024x24 -nolisten tcp" \
    sh "$here/session.sh" "$dir" "$caption" "$build/smoke_window.png" "$work"

[ -s "$dir/memory.sqlite" ] || fail "the program kept no memory.sqlite beside itself"
left=$(find "$home" -mindepth 1)
[ -z "$left" ] || fail "the program wrote into the home folder: $left"
echo "files: the memory is beside the program, the home folder is untouched"
