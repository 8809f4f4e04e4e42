#!/bin/sh
# Builds the Windows x64 libraries the program links (Qt, curl with Schannel, SQLite, QtKeychain
# with the Windows credential store) from Debian's source packages with Debian's MinGW-w64, and
# installs them under one prefix outside the source tree. Nothing else is downloaded.
#
#   WORDLOOM_MINGW_PREFIX  where they go (default ~/.cache/wordloom-mingw)
#   WORDLOOM_MINGW_WORK    sources and build folders (default: the prefix + "-work")
#   WORDLOOM_MINGW_JOBS    parallel jobs (default 8; the machine is shared)
#
# A prefix whose stamp names the same versions is left as it is. Each finished step leaves a
# marker in the work folder, so that a run that failed halfway goes on where it stopped.
#   windows-toolchain.sh --check   only tells: exit 0 when the prefix is up to date, else 1
set -eu
check_only=no
[ "${1:-}" = "--check" ] && check_only=yes

here=$(cd "$(dirname "$0")/.." && pwd)
PREFIX=${WORDLOOM_MINGW_PREFIX:-$HOME/.cache/wordloom-mingw}
WORK=${WORDLOOM_MINGW_WORK:-$PREFIX-work}
JOBS=${WORDLOOM_MINGW_JOBS:-8}
TRIPLET=x86_64-w64-mingw32
TOOLCHAIN=$here/cmake/mingw-w64-x86_64.cmake

# Bump RECIPE when the way of building changes, so that older prefixes are built again.
RECIPE=1
QT_SRC=qt6-base
QT_VERSION=6.4.2+dfsg-10
CURL_VERSION=7.88.1-10+deb12u15
SQLITE_VERSION=3.40.1-2+deb12u2
KEYCHAIN_VERSION=0.13.2-5
# Debian 12's mirror here may lack the orig tarball of qtkeychain; the next release's source
# (same library, newer upstream version) serves then.
KEYCHAIN_FALLBACK_SUITE=trixie

if [ "$check_only" = no ]; then
    sh "$here/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix mingw-w64-tools \
        libz-mingw-w64-dev dpkg-dev tcl perl
fi

gcc_version=$($TRIPLET-g++-posix -dumpfullversion 2>/dev/null || echo none)
stamp_text="recipe=$RECIPE gcc=$gcc_version qtbase=$QT_VERSION curl=$CURL_VERSION \
sqlite3=$SQLITE_VERSION qtkeychain=$KEYCHAIN_VERSION"
stamp=$PREFIX/wordloom-toolchain.stamp
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$stamp_text" ]; then
    echo "Windows toolchain up to date in $PREFIX"
    exit 0
fi
if [ "$check_only" = yes ]; then
    echo "No Windows toolchain of these versions in $PREFIX (make windows-toolchain builds it)"
    exit 1
fi

start=$(date +%s)
mkdir -p "$PREFIX" "$WORK/src"
# A stamp of other versions no longer describes the prefix; step markers of the old recipe go.
rm -f "$stamp"
for m in "$WORK"/done-*; do
    [ -e "$m" ] || continue
    case "$m" in *"-r$RECIPE") ;; *) rm -f "$m" ;; esac
done

run() { nice -n 10 "$@"; }
done_marker() { echo "$WORK/done-$1-r$RECIPE"; }
step_done() { [ -f "$(done_marker "$1")" ]; }
mark_done() { touch "$(done_marker "$1")"; }

# --- Sources, through a private apt configuration with deb-src; the system's apt is untouched.
apt_dir=$WORK/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
apt_conf() {
    suites=$1
    list=$apt_dir/sources-$(echo "$suites" | tr ' ' '_').list
    : >"$list"
    for s in $suites; do
        case "$s" in
        *-security) echo "deb-src http://deb.debian.org/debian-security $s main" >>"$list" ;;
        *) echo "deb-src http://deb.debian.org/debian $s main" >>"$list" ;;
        esac
    done
    echo "-o Dir::Etc::SourceList=$list -o Dir::Etc::SourceParts=/dev/null \
-o Dir::State::Lists=$apt_dir/lists -o Dir::Cache=$apt_dir/cache \
-o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= -o APT::Get::Only-Source=true"
}
BOOKWORM=$(apt_conf "bookworm bookworm-updates bookworm-security")

fetch() { # source package, version, folder it unpacks to
    if [ -d "$WORK/src/$3" ]; then return 0; fi
    (cd "$WORK/src" && apt-get $BOOKWORM source "$1=$2")
}

if ! step_done sources; then
    # shellcheck disable=SC2086
    apt-get $BOOKWORM update -qq
    fetch qt6-base "$QT_VERSION" qt6-base-6.4.2+dfsg ||
        (cd "$WORK/src" && dpkg-source -x qt6-base_$QT_VERSION.dsc qt6-base-6.4.2+dfsg)
    fetch curl "$CURL_VERSION" curl-7.88.1
    fetch sqlite3 "$SQLITE_VERSION" sqlite3-3.40.1
    if ! fetch qtkeychain "$KEYCHAIN_VERSION" qtkeychain-0.13.2; then
        echo "qtkeychain $KEYCHAIN_VERSION cannot be had; taking $KEYCHAIN_FALLBACK_SUITE's source"
        NEXT=$(apt_conf "$KEYCHAIN_FALLBACK_SUITE")
        # shellcheck disable=SC2086
        apt-get $NEXT update -qq
        (cd "$WORK/src" && apt-get $NEXT source --download-only qtkeychain || true)
        orig=$(ls "$WORK"/src/qtkeychain_*.orig.tar.* | sort -V | tail -n 1)
        rm -rf "$WORK/src/qtkeychain"
        mkdir "$WORK/src/qtkeychain"
        tar -xf "$orig" -C "$WORK/src/qtkeychain" --strip-components=1
    fi
    mark_done sources
fi
keychain_src=$(ls -d "$WORK"/src/qtkeychain-0.13.2 "$WORK"/src/qtkeychain 2>/dev/null | head -n 1)
keychain_used=$(sed -n 's/.*QTKEYCHAIN_VERSION "\{0,1\}\([0-9.]*\).*/\1/p' \
    "$keychain_src/CMakeLists.txt" | head -n 1)

# --- SQLite: the amalgamation is made by the source's own build on this machine, then
# compiled as one DLL.
if ! step_done sqlite; then
    b=$WORK/build-sqlite
    rm -rf "$b" && mkdir -p "$b"
    (cd "$b" && run "$WORK/src/sqlite3-3.40.1/configure" --disable-tcl >configure.log &&
        run make sqlite3.c sqlite3.h >make.log)
    mkdir -p "$PREFIX/bin" "$PREFIX/lib" "$PREFIX/include" "$PREFIX/lib/pkgconfig"
    run $TRIPLET-gcc-posix -O2 -shared -o "$PREFIX/bin/libsqlite3-0.dll" "$b/sqlite3.c" \
        -DSQLITE_API='__declspec(dllexport)' -DSQLITE_ENABLE_COLUMN_METADATA \
        -DSQLITE_ENABLE_FTS5 -DSQLITE_ENABLE_JSON1 -DSQLITE_ENABLE_RTREE \
        -DSQLITE_SECURE_DELETE -DSQLITE_THREADSAFE=1 -DSQLITE_DQS=0 \
        -Wl,--out-implib,"$PREFIX/lib/libsqlite3.dll.a" -static-libgcc
    cp "$b/sqlite3.h" "$WORK/src/sqlite3-3.40.1/src/sqlite3ext.h" "$PREFIX/include/" 2>/dev/null ||
        cp "$b/sqlite3.h" "$PREFIX/include/"
    cat >"$PREFIX/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: SQLite
Description: SQL database engine
Version: 3.40.1
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
EOF
    mark_done sqlite
fi

# --- libcurl with Schannel (the system's certificate store and TLS), zlib from Debian's
# MinGW package; no OpenSSL.
if ! step_done curl; then
    b=$WORK/build-curl
    rm -rf "$b" && mkdir -p "$b"
    (cd "$b" && run "$WORK/src/curl-7.88.1/configure" --host=$TRIPLET --prefix="$PREFIX" \
        --enable-shared --disable-static --with-schannel --without-openssl \
        --with-zlib=/usr/$TRIPLET --without-brotli --without-zstd --without-libpsl \
        --without-nghttp2 --without-libssh2 --without-librtmp --without-libidn2 \
        --with-winidn --disable-ldap --disable-ldaps --disable-manual --disable-docs \
        --enable-ipv6 --enable-sspi CC=$TRIPLET-gcc-posix >configure.log 2>&1 &&
        run make -j"$JOBS" -C lib >make.log 2>&1 && run make -C lib install >install.log 2>&1 &&
        run make -C include install >>install.log 2>&1 &&
        run make install-pkgconfigDATA >>install.log 2>&1)
    mark_done curl
fi

# --- Qt: only what the program uses, Debian's own Qt 6.4.2 as the host tools. Debian's source
# lacks the tablet header (wintab), so tablet events are off. The Windows platform plugin of
# 6.4 does not build without OpenGL; loaded at run time, it costs nothing until used. Its
# DirectWrite 3 font database would need Direct2D; fonts come through GDI, 6.4's default.
if ! step_done qt; then
    # Kept across runs: configured again, it rebuilds only what changed.
    b=$WORK/build-qtbase
    mkdir -p "$b"
    (cd "$b" && run cmake -G Ninja "$WORK/src/qt6-base-6.4.2+dfsg" \
        -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DWORDLOOM_MINGW_PREFIX="$PREFIX" \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_BUILD_TYPE=Release \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DBUILD_SHARED_LIBS=ON \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DQT_BUILD_MANUAL_TESTS=OFF -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
        -DFEATURE_dbus=OFF -DFEATURE_opengl=ON -DFEATURE_opengl_dynamic=ON \
        -DFEATURE_opengl_desktop=OFF -DFEATURE_opengles2=OFF -DFEATURE_vulkan=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_sql=ON \
        -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=ON -DFEATURE_sql_odbc=OFF \
        -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF -DFEATURE_sql_ibase=OFF \
        -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF -DFEATURE_openssl=OFF \
        -DFEATURE_schannel=ON -DFEATURE_network=ON -DFEATURE_testlib=ON -DFEATURE_xml=ON \
        -DFEATURE_freetype=OFF -DFEATURE_fontconfig=OFF -DFEATURE_jpeg=OFF \
        -DFEATURE_system_jpeg=OFF -DFEATURE_zstd=OFF -DFEATURE_brotli=OFF \
        -DFEATURE_gssapi=OFF -DFEATURE_libproxy=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF \
        -DFEATURE_sqlmodel=ON -DSQLite3_INCLUDE_DIR="$PREFIX/include" \
        -DSQLite3_LIBRARY="$PREFIX/lib/libsqlite3.dll.a" >configure.log 2>&1 &&
        run ninja -j"$JOBS" >build.log 2>&1 && run ninja install >install.log 2>&1)
    mark_done qt
fi

# --- QtKeychain with the Windows credential store. Its build passes MSVC's /utf-8 to any
# Windows compiler; GCC reads UTF-8 without being told.
if ! step_done keychain; then
    sed -i 's|add_definitions( /utf-8 -DUNICODE )|add_definitions( -DUNICODE )|' \
        "$keychain_src/qtkeychain/CMakeLists.txt"
    b=$WORK/build-qtkeychain
    rm -rf "$b" && mkdir -p "$b"
    (cd "$b" && run cmake -G Ninja "$keychain_src" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
        -DWORDLOOM_MINGW_PREFIX="$PREFIX" -DCMAKE_INSTALL_PREFIX="$PREFIX" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_WITH_QT6=ON -DBUILD_TRANSLATIONS=OFF \
        -DBUILD_TEST_APPLICATION=OFF -DUSE_CREDENTIAL_STORE=ON \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        >configure.log 2>&1 && run ninja -j"$JOBS" >build.log 2>&1 &&
        run ninja install >install.log 2>&1)
    mark_done keychain
fi

# --- Qt's own German and French texts: built from qt6-translations' source when the mirror
# has it, else the same 6.4.2 files from Debian's qt6-translations-l10n.
if ! step_done translations; then
    mkdir -p "$PREFIX/translations"
    if (cd "$WORK/src" && apt-get $BOOKWORM source qt6-translations=6.4.2-1) >/dev/null 2>&1; then
        for l in de fr; do
            /usr/lib/qt6/bin/lrelease -silent "$WORK/src/qttranslations-everywhere-src-6.4.2/translations/qtbase_$l.ts" \
                -qm "$PREFIX/translations/qtbase_$l.qm"
        done
    else
        sh "$here/scripts/install-deps.sh" qt6-translations-l10n
        for l in de fr; do cp /usr/share/qt6/translations/qtbase_$l.qm "$PREFIX/translations/"; done
    fi
    mark_done translations
fi

# The licences the shipped libraries ask to be passed on, for the package.
mkdir -p "$PREFIX/licenses"
cp "$WORK/src/qt6-base-6.4.2+dfsg/LICENSES/LGPL-3.0-only.txt" "$PREFIX/licenses/Qt-LGPL-3.0.txt" 2>/dev/null ||
    cp "$WORK/src/qt6-base-6.4.2+dfsg/LICENSE.LGPL3" "$PREFIX/licenses/Qt-LGPL-3.0.txt"
cp "$WORK/src/qt6-base-6.4.2+dfsg/LICENSES/GPL-3.0-only.txt" "$PREFIX/licenses/Qt-GPL-3.0.txt" 2>/dev/null ||
    cp "$WORK/src/qt6-base-6.4.2+dfsg/LICENSE.GPL3" "$PREFIX/licenses/Qt-GPL-3.0.txt"
cp "$WORK/src/qt6-base-6.4.2+dfsg/debian/copyright" "$PREFIX/licenses/Qt-copyright.txt"
cp "$WORK/src/curl-7.88.1/COPYING" "$PREFIX/licenses/curl-COPYING.txt"
cp "$WORK/src/sqlite3-3.40.1/debian/copyright" "$PREFIX/licenses/SQLite-copyright.txt" 2>/dev/null ||
    echo "SQLite is in the public domain." >"$PREFIX/licenses/SQLite-copyright.txt"
cp "$keychain_src/COPYING" "$PREFIX/licenses/QtKeychain-COPYING.txt"
cp /usr/share/doc/libz-mingw-w64/copyright "$PREFIX/licenses/zlib-copyright.txt" 2>/dev/null || true
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$PREFIX/licenses/MinGW-GCC-runtime-copyright.txt" 2>/dev/null || true
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$PREFIX/licenses/MinGW-w64-copyright.txt" 2>/dev/null || true

echo "$stamp_text qtkeychain-source=$keychain_used" >"$stamp.info"
echo "$stamp_text" >"$stamp"
echo "Windows toolchain built in $(($(date +%s) - start)) s into $PREFIX"
