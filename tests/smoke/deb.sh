#!/bin/sh
# Builds the Debian package into a temporary folder and checks it as dpkg, the desktop and
# Debian's own checker see it: the files and their places, the dependencies that
# dpkg-shlibdeps found, the menu entry, the AppStream file, and lintian's verdict.
# Usage: deb.sh <build folder> <package file name> <AppStream id> <version>
set -eu

build=$(cd "$1" && pwd)
deb=$2
id=$3
version=$4
source=$(cd "$(dirname "$0")/../.." && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/wordloom-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in dpkg-deb dpkg-parsechangelog lintian appstreamcli desktop-file-validate pdfinfo \
    identify; do
    command -v "$tool" >/dev/null || fail "$tool is missing; scripts/install-deps.sh installs it"
done

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pack" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
file="$work/pack/$deb"
[ -s "$file" ] || fail "cpack made no $deb"

# Exactly these files, owned by root; only the program is executable.
dpkg-deb -c "$file" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort -k 3 >"$work/files"
cat >"$work/expected" <<EOF
-rwxr-xr-x root/root ./usr/bin/wordloom
-rw-r--r-- root/root ./usr/share/applications/$id.desktop
-rw-r--r-- root/root ./usr/share/doc/wordloom/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/wordloom/copyright
-rw-r--r-- root/root ./usr/share/icons/hicolor/256x256/apps/wordloom.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/48x48/apps/wordloom.png
-rw-r--r-- root/root ./usr/share/man/man1/wordloom.1.gz
-rw-r--r-- root/root ./usr/share/metainfo/$id.metainfo.xml
-rw-r--r-- root/root ./usr/share/wordloom/wordloom.lang
-rw-r--r-- root/root ./usr/share/wordloom/wordloom.pdf
EOF
diff -u "$work/expected" "$work/files" >&2 || fail "the package holds other files than these"
echo "files: $(wc -l <"$work/files") in their places"

field() { dpkg-deb -f "$file" "$1"; }
[ "$(field Package)" = wordloom ] || fail "the package is called $(field Package)"
[ "$(field Version)" = "$version" ] || fail "the package has version $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"
depends=$(field Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libcurl4 libc6; do
    echo "$depends" | grep -Eq "(^|, )$lib \(>= [^)]+\)" || fail "Depends lacks $lib: $depends"
done
echo "$depends" | grep -Eq "(^|, )libqt6sql6-sqlite(,|$| )" \
    || fail "Depends lacks the memory's driver libqt6sql6-sqlite: $depends"
echo "depends: $depends"

mkdir "$work/root"
dpkg-deb -x "$file" "$work/root"
root=$work/root
cmp -s "$root/usr/share/wordloom/wordloom.lang" "$source/resources/wordloom.lang" \
    || fail "the shipped wordloom.lang is not the one of the source"
pdfinfo "$root/usr/share/wordloom/wordloom.pdf" | grep -q '^Title: *wordloom user guide$' \
    || fail "wordloom.pdf is no guide"
[ "$(identify -format %wx%h "$root/usr/share/icons/hicolor/256x256/apps/wordloom.png")" = 256x256 ] \
    || fail "the 256x256 icon has another size"
[ "$(identify -format %wx%h "$root/usr/share/icons/hicolor/48x48/apps/wordloom.png")" = 48x48 ] \
    || fail "the 48x48 icon has another size"

desktop="$root/usr/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "the menu entry does not validate"
grep -qx 'Exec=wordloom' "$desktop" || fail "the menu entry does not start /usr/bin/wordloom"
grep -qx 'Icon=wordloom' "$desktop" || fail "the menu entry names another icon"

metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "the metainfo file does not validate"
# The tree check also finds the menu entry and the icons that the metainfo file names.
appstreamcli validate-tree --no-net "$root" || fail "the installed tree does not validate"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo file launches another menu entry"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo file lacks release $version"
changelog=$(gzip -dc "$root/usr/share/doc/wordloom/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$changelog" = "$version" ] || fail "the change log's newest entry is $changelog, not $version"

# Errors and warnings fail; the remarks are shown.
status=0
lintian --fail-on error,warning --display-info --pedantic "$file" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian finds errors or warnings"
echo "package: $deb passes lintian, desktop-file-validate and appstreamcli"
