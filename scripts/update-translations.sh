#!/bin/sh
# Brings i18n/wordloom_*.ts up to date with the tr() texts of the sources; run it after changing
# a text, then translate what Qt Linguist shows as unfinished. Existing translations are kept.
# A text that left the sources stays in the file as "vanished" (no -no-obsolete), so that its
# translation comes back if the text does; drop them with: lupdate ... -no-obsolete.
# Usage: scripts/update-translations.sh [LUPDATE [FOLDER]]; FOLDER holds the .ts files (i18n).
set -eu
TS=$(cd "${2:-$(dirname "$0")/../i18n}" && pwd)
cd "$(dirname "$0")/.."
LUPDATE=${1:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
"$LUPDATE" -silent -locations relative -extensions cpp,h,ui -I . \
    core domain ui cli app \
    -ts "$TS/wordloom_de.ts" "$TS/wordloom_fr.ts"
