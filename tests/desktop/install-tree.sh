#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree a desktop sees: the
# commands, the menu entry, the AppStream data, the MIME type, the icons and the manual
# pages, and that they agree with each other and with the program.
# Usage: install-tree.sh BUILD_DIR VERSION HAS_PROGRAM(0|1)
set -euo pipefail

build=$1
version=$2
has_program=$3
id=io.github.lumetrix.Lumetrix

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 \
    || { cat "$tmp/install.log" >&2; echo "FAIL: cmake --install" >&2; exit 1; }

share=$prefix/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
mime=$share/mime/packages/$id.xml

# --- Files in their places
[ -x "$prefix/bin/lumetrix-css" ] || fail "bin/lumetrix-css missing or not executable"
if [ "$has_program" = 1 ]; then
    [ -x "$prefix/bin/lumetrix" ] || fail "bin/lumetrix missing or not executable"
fi
for f in "$desktop" "$metainfo" "$mime" "$share/icons/hicolor/scalable/apps/$id.svg"; do
    [ -f "$f" ] || fail "${f#"$prefix"/} missing"
done
for size in 16 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$png" ]; then
        fail "${png#"$prefix"/} missing"
    elif ! file -b "$png" | grep "^PNG image data, $size x $size," >/dev/null; then
        fail "${png#"$prefix"/} is not a $size x $size PNG: $(file -b "$png")"
    fi
done
for page in lumetrix-css lumetrix; do
    gzip -t "$share/man/man1/$page.1.gz" 2>/dev/null || fail "man1/$page.1.gz missing or broken"
done

# Nothing for developers: no headers, static libraries or CMake package files.
stray=$(cd "$prefix" && find . \( -path ./include -o -name '*.a' -o -path '*/cmake/*' \) -print)
[ -z "$stray" ] || fail "files that do not belong in a program install: $stray"

# --- The installed files pass the validators
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "$metainfo" >"$tmp/as.log" 2>&1 \
    || { cat "$tmp/as.log" >&2; fail "appstreamcli validate"; }

# --- They name each other consistently
key() { sed -n "s/^$1=//p" "$desktop" | sed -n 1p; }
exec_line=$(key Exec)
[ "${exec_line%% *}" = lumetrix ] || fail "Exec does not start lumetrix: $exec_line"
case "$exec_line" in *%f* | *%F*) ;; *) fail "Exec takes no file: $exec_line" ;; esac
[ "$(key Icon)" = "$id" ] || fail "Icon is not $id: $(key Icon)"
mime_type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")
[ -n "$mime_type" ] || fail "no type in the MIME package"
[ "$(key MimeType)" = "$mime_type;" ] || fail "MimeType=$(key MimeType), package declares $mime_type"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $id.desktop"
grep -q "<mediatype>$mime_type</mediatype>" "$metainfo" || fail "the metainfo omits $mime_type"
for binary in $(sed -n 's/.*<binary>\(.*\)<\/binary>.*/\1/p' "$metainfo"); do
    if [ "$binary" = lumetrix-css ] || [ "$has_program" = 1 ]; then
        [ -x "$prefix/bin/$binary" ] || fail "the metainfo provides $binary, not installed"
    fi
done

# --- One version everywhere
cli_version=$("$prefix/bin/lumetrix-css" --version)
[ "$cli_version" = "lumetrix-css $version" ] || fail "lumetrix-css --version says: $cli_version"
if [ "$has_program" = 1 ]; then
    app_version=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/lumetrix" --version 2>/dev/null) || true
    [ "$app_version" = "Lumetrix $version" ] || fail "lumetrix --version says: $app_version"
fi
grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version in the metainfo"
for page in lumetrix-css lumetrix; do
    zcat "$share/man/man1/$page.1.gz" | sed -n 1p | grep "\"Lumetrix $version\"" >/dev/null \
        || fail "$page.1 is not for version $version"
done

# --- The manual page describes the command as it is
man_source=$(zcat "$share/man/man1/lumetrix-css.1.gz" | sed 's/\\-/-/g')
help=$("$prefix/bin/lumetrix-css" --help)
commands=$(printf '%s\n' "$help" | sed -n '/^commands:/,/^$/{s/^  \([a-z-]*\).*/\1/p}')
[ -n "$commands" ] || fail "no commands found in --help"
for command in $commands; do
    printf '%s\n' "$man_source" | grep -E "^\.BI? $command( |$)" >/dev/null \
        || fail "lumetrix-css.1 does not describe the command $command"
done
for option in $(printf '%s\n' "$help" | grep -oE -- '(^|[[ |])--?[a-z][a-z-]*' | sed 's/^[[ |]//' | sort -u); do
    printf '%s\n' "$man_source" | grep -F -- "$option" >/dev/null \
        || fail "lumetrix-css.1 does not describe the option $option"
done
if command -v man >/dev/null; then
    for page in lumetrix-css lumetrix; do
        warnings=$(MANWIDTH=80 man --warnings -l "$share/man/man1/$page.1.gz" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "man warns about $page.1: $warnings"
    done
else
    echo "note: man is not installed; the manual pages were not formatted"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "install tree: ok"
