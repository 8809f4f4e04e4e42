#!/bin/sh
# Installs the Debian package with dpkg into a fresh, minimal Debian 12 made by debootstrap, lets
# apt bring exactly the dependencies that the package declares, starts the program there, and
# purges it again. Needs root and a Debian mirror, and takes about a minute, so it is not part
# of the default test run: `make test-deb-install`.
# Usage: deb_install.sh <build folder> [mirror]
set -eu

build=$(cd "$1" && pwd)
mirror=${2:-http://deb.debian.org/debian}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ "$(id -u)" -eq 0 ] || fail "debootstrap and chroot need root"
command -v debootstrap >/dev/null || fail "debootstrap is missing: apt-get install debootstrap"

work=$(mktemp -d "${TMPDIR:-/tmp}/wordloom-chroot.XXXXXX")
root=$work/root
cleanup() {
    umount "$root/proc" 2>/dev/null || true
    # Never across into a file system still mounted below the chroot.
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT INT TERM

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pack" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(cd "$work/pack" && ls ./*.deb | head -n 1)
deb=${deb#./}
[ -n "$deb" ] || fail "cpack made no Debian package"

debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 \
    || { tail -20 "$work/debootstrap.log" >&2; fail "debootstrap failed"; }
mount -t proc proc "$root/proc"
cp "$work/pack/$deb" "$root/tmp/"
echo "chroot: minimal Debian 12 in $root"

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }

# dpkg alone stops at the missing libraries; apt then installs what the package depends on, and
# nothing that is only recommended, so every library the program needs must be a dependency.
if in_root dpkg -i "/tmp/$deb" >"$work/dpkg.log" 2>&1; then
    fail "dpkg installed the package into a bare system without its libraries"
fi
in_root sh -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -f -y -qq --no-install-recommends' \
    >"$work/apt.log" 2>&1 || { tail -20 "$work/apt.log" >&2; fail "apt could not complete the install"; }
in_root dpkg -s wordloom | grep -qx 'Status: install ok installed' || fail "wordloom is not installed"
in_root ldd /usr/bin/wordloom | grep 'not found' && fail "libraries are missing"
for f in /usr/bin/wordloom /usr/share/wordloom/wordloom.lang /usr/share/wordloom/wordloom.pdf; do
    [ -s "$root$f" ] || fail "$f is missing after the install"
done
echo "install: dpkg -i, then apt brought the declared dependencies"

# On the offscreen platform the program keeps running until it is ended.
status=0
in_root sh -c 'mkdir -p -m 700 /tmp/runtime && QT_QPA_PLATFORM=offscreen \
    XDG_RUNTIME_DIR=/tmp/runtime timeout 5 /usr/bin/wordloom' >"$work/run.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$work/run.log" >&2; fail "the program ended with status $status"; }
echo "start: the program ran in the chroot until it was stopped"

# The memory opens before a translation asks the network, which the chroot may lack: its SQLite
# file is there afterwards, and nothing says the driver is missing.
in_root sh -c 'timeout 30 /usr/bin/wordloom translate --from en --to de Motor' >"$work/memory.log" 2>&1 \
    || true
memory=$(find "$root/root" -name memory.sqlite | head -n 1)
[ -n "$memory" ] && [ "$(head -c 15 "$memory")" = "SQLite format 3" ] \
    || { cat "$work/memory.log" >&2; fail "the translation memory was not created"; }
grep -qi 'sqlite\|memory' "$work/memory.log" && { cat "$work/memory.log" >&2; fail "the memory warned"; }
echo "memory: ${memory#$root} opened with its SQLite driver"

in_root sh -c 'DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq wordloom' >"$work/purge.log" 2>&1 \
    || fail "apt could not purge the package"
[ ! -e "$root/usr/bin/wordloom" ] && [ ! -e "$root/usr/share/wordloom" ] \
    || fail "files are left after the purge"
echo "purge: nothing of the package is left"
