#!/bin/sh
# Fails when a file includes a header of a layer it may not see. The libraries keep widgets out
# of core/, domain/ and cli/ (see cmake/layers.cmake); this keeps the include lines pointing one
# way too: app -> ui, cli -> domain -> core.
set -eu
cd "$(dirname "$0")/.."
git ls-files -- 'core/*' 'domain/*' 'cli/*' 'ui/*' \
    | grep -E '\.(h|cpp)$' \
    | while IFS= read -r file; do
        grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | sed "s|^|$file:|"
    done \
    | awk '
function layerOf(path) { return substr(path, 1, index(path, "/") - 1) }
{
    file = $0; sub(/:.*/, "", file)
    header = $0; sub(/^[^"]*"/, "", header); sub(/".*$/, "", header)
    from = layerOf(file)
    if (header ~ /^ui_/) {
        if (from != "ui") { print file ": " header " (a form outside ui/)"; bad = 1 }
        next
    }
    if (header !~ /\// || header ~ /\.moc$/) next
    to = layerOf(header)
    may = "core"
    if (from == "domain") may = "core domain"
    if (from == "cli") may = "core domain cli"
    if (from == "ui") may = "core domain ui"
    if (index(" " may " ", " " to " ") == 0) { print file ": " header " (" from "/ may see " may ")"; bad = 1 }
}
END { exit bad }
' || { echo "layer check failed: the includes above point up or across the layers" >&2; exit 1; }
echo "layer check passed"
