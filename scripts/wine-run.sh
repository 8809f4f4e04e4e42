#!/bin/sh
# Runs a Windows program of the cross build under wine64, finding the DLLs of the toolchain's
# prefix and of MinGW's runtime. The Wine folder is never the user's: WINEPREFIX, or one beside
# this build (made on first use).
#   wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -eu

prefix=${WORDLOOM_MINGW_PREFIX:-$HOME/.cache/wordloom-mingw}
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
dll_dirs="$prefix/bin;$gcc_dir;/usr/x86_64-w64-mingw32/lib"

if [ -z "${WINEPREFIX:-}" ]; then
    WINEPREFIX=$(cd "$(dirname "$1")" && pwd)/wine-prefix
    case "$WINEPREFIX" in
    */build-windows/*) WINEPREFIX=${WINEPREFIX%%/build-windows/*}/build-windows/wine-prefix ;;
    esac
fi
export WINEPREFIX
export WINEPATH="$dll_dirs${WINEPATH:+;$WINEPATH}"
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer on the first start.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
exec "$wine" "$@"
