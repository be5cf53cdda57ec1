#!/usr/bin/env bash
# Compiles our MIME package with the system's update-mime-database, as the package's
# trigger will on installation, and checks what the database then holds.
# Usage: mime-database.sh PACKAGE.xml
set -euo pipefail

package=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/mime/packages"
cp "$package" "$tmp/mime/packages/io.github.lumetrix.Lumetrix.xml"

fail() { echo "FAIL: $*" >&2; exit 1; }

# The database compiler accepts files it does not understand with a warning only.
update-mime-database "$tmp/mime" 2>"$tmp/warnings" >/dev/null || fail "update-mime-database failed"
if grep -v -e "is not in the search path" -e "^set by the XDG" -e "^environment variables" \
        -e "^applications may not" -e "^be able to find it" -e "^directories currently" \
        -e "^- /" -e '^$' "$tmp/warnings"; then
    fail "update-mime-database complained about the package"
fi

type=application/x-lumetrix-scheme
grep -qx "50:$type:\*\.qvn" "$tmp/mime/globs2" || fail "no *.qvn glob in globs2"
grep -qx "$type text/plain" "$tmp/mime/subclasses" || fail "not a sub-class of text/plain"
grep -q "^\[50:$type\]" "$tmp/mime/magic" || fail "no content rule"
grep -qa "\[KIND\]" "$tmp/mime/magic" || fail "the content rule does not look for [KIND]"
echo "MIME database: ok"
