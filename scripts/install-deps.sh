#!/bin/sh
# Installs the Debian packages that building, running and testing need, but only those missing.
# Packages named as arguments are added, for the targets that need more.
set -eu

PACKAGES="cmake make ninja-build g++ lld pkg-config qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n libqt6sql6-sqlite libgl-dev \
libcurl4-openssl-dev libssl-dev openssl ca-certificates libcpp-httplib-dev \
qtkeychain-qt6-dev libsecret-1-0 gnome-keyring dbus-daemon \
clang-format fonts-dejavu-core xvfb xauth x11-utils xdotool imagemagick poppler-utils qpdf \
desktop-file-utils xdg-utils dpkg-dev lintian appstream \
apertium-apy apertium-eng-spa apertium-eng-cat $*"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
$SUDO apt-get update -qq
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
