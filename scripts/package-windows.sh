#!/bin/sh
# Packs the cross-built program as a portable folder and wordloom-VERSION-win64.zip: the program,
# the DLLs it loads (followed from the imports of the program and of its plugins), the Qt plugins
# it needs, Qt's German and French texts, its own files beside it, and the licences.
#   package-windows.sh WINDOWS_BUILD NATIVE_BUILD
# The native build gives the guide, wordloom.pdf, which is rendered by a tool that runs here.
set -eu

build=$(cd "$1" && pwd)
native=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
prefix=${WORDLOOM_MINGW_PREFIX:-$HOME/.cache/wordloom-mingw}
triplet=x86_64-w64-mingw32
objdump=$triplet-objdump
gcc_dir=$(dirname "$($triplet-g++-posix -print-libgcc-file-name)")
# Where the DLLs of the build come from, in this order; what is in none of them must be one of
# Windows' own, which Wine has too.
search="$prefix/bin $gcc_dir /usr/$triplet/lib"
wine_dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=wordloom-$version-win64
stage=$build/$name
rm -rf "$stage" "$build/$name.zip"
mkdir -p "$stage"

cp "$build/wordloom.exe" "$stage/"
$triplet-strip "$stage/wordloom.exe"
cp "$here/resources/wordloom.lang" "$stage/"
if [ ! -f "$native/wordloom.pdf" ]; then
    echo "package-windows: $native/wordloom.pdf is missing; build the native program first" >&2
    exit 1
fi
cp "$native/wordloom.pdf" "$stage/"

# The plugins the program loads: the Windows platform, the native style, the SQLite driver of
# the translation memory, and the TLS backends of Qt Network.
plugins="platforms/qwindows.dll styles/qwindowsvistastyle.dll sqldrivers/qsqlite.dll \
tls/qschannelbackend.dll tls/qcertonlybackend.dll"
for p in $plugins; do
    mkdir -p "$stage/$(dirname "$p")"
    cp "$prefix/plugins/$p" "$stage/$p"
done

# Qt looks for its plugins and texts beside the program, not in the prefix it was built for.
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$stage/qt.conf"
mkdir -p "$stage/translations"
for l in de fr; do cp "$prefix/translations/qtbase_$l.qm" "$stage/translations/"; done

# Every DLL that the program or a plugin imports, and so on down, found in the build's folders.
imports() { $objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }
found=$(mktemp)
todo=$(mktemp)
trap 'rm -f "$found" "$todo"' EXIT
(cd "$stage" && find . -name '*.exe' -o -name '*.dll') >"$todo"
while [ -s "$todo" ]; do
    file=$(head -n 1 "$todo")
    sed -i 1d "$todo"
    for dll in $(imports "$stage/$file"); do
        lower=$(echo "$dll" | tr 'A-Z' 'a-z')
        grep -qx "$lower" "$found" && continue
        echo "$lower" >>"$found"
        source=""
        for d in $search; do
            for candidate in "$d/$dll" "$d/$lower"; do
                if [ -z "$source" ] && [ -f "$candidate" ]; then source=$candidate; fi
            done
        done
        if [ -n "$source" ]; then
            cp "$source" "$stage/$dll"
            echo "$dll" >>"$todo"
        elif [ -f "$wine_dlls/$lower" ] || case "$lower" in api-ms-win-*) true ;; *) false ;; esac; then
            : # Windows' own
        else
            echo "package-windows: $file imports $dll, which is in none of: $search" >&2
            exit 1
        fi
    done
done

# Debugging symbols are no use to the user, and were two thirds of the size.
find "$stage" -name '*.dll' -exec $triplet-strip --strip-unneeded {} +

# The licences: the program's, and those of the libraries shipped beside it, with the notice
# where their sources are.
cp "$here/LICENSE" "$stage/LICENSE.txt"
mkdir -p "$stage/licenses"
cp "$prefix"/licenses/* "$stage/licenses/"
versions=$(cat "$prefix/wordloom-toolchain.stamp.info" 2>/dev/null || cat "$prefix/wordloom-toolchain.stamp")
{
    echo "wordloom $version for Windows x64"
    echo ""
    echo "wordloom is free software under the GNU General Public License, version 2 or later"
    echo "(LICENSE.txt). It ships these libraries as separate DLLs, each under its own licence"
    echo "(the texts are in the folder licenses):"
    echo ""
    echo "- Qt 6.4.2 (Qt6Core, Qt6Gui, Qt6Widgets, Qt6Network, Qt6Sql and the plugins):"
    echo "  GNU Lesser General Public License version 3 (Qt-LGPL-3.0.txt, Qt-copyright.txt)."
    echo "  You may replace these DLLs with your own build of Qt 6.4."
    echo "- libcurl 7.88.1: curl licence (curl-COPYING.txt)."
    echo "- SQLite 3.40.1: public domain (SQLite-copyright.txt)."
    echo "- QtKeychain: BSD licence (QtKeychain-COPYING.txt)."
    echo "- zlib: zlib licence (zlib-copyright.txt)."
    echo "- The GCC runtime (libstdc++, libgcc) under the GCC Runtime Library Exception, and"
    echo "  MinGW-w64's winpthreads (MinGW-GCC-runtime-copyright.txt, MinGW-w64-copyright.txt)."
    echo ""
    echo "All of them were built from Debian's source packages (Debian 12, bookworm; QtKeychain"
    echo "from the next release's source where 12's could not be had; qtkeychain-source names"
    echo "the version used):"
    echo "$versions"
    echo "Their complete sources are those packages' sources (apt-get source PACKAGE=VERSION),"
    echo "and are available from the distributor of this archive on request."
} | sed 's/$/\r/' >"$stage/NOTICES.txt"

(cd "$build" && rm -f "$name.zip" && zip -q -r -X "$name.zip" "$name")
echo "$build/$name.zip"
