#!/usr/bin/env bash
# Builds the Debian package with CPack into a temporary folder and checks its control
# data, its contents and that every library its programs load comes from a package it
# depends on.
# Usage: package.sh BUILD_DIR VERSION HAS_PROGRAM(0|1)
set -euo pipefail

build=$1
version=$2
has_program=$3
id=io.github.lumetrix.Lumetrix

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 \
    || { cat "$tmp/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }

arch=$(dpkg --print-architecture)
deb=$tmp/out/lumetrix_${version}_$arch.deb
[ -f "$deb" ] || { ls -l "$tmp/out" >&2; echo "FAIL: no $(basename "$deb")" >&2; exit 1; }

# --- Control data
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = lumetrix ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = devel ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Description | wc -l)" -gt 2 ] || fail "no long description"

depends=$(field Depends)
echo "Depends: $depends"
# Package names alone, one per line (version constraints and alternatives dropped).
depends_names=$(printf '%s\n' "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g' \
    | sed '/^$/d' | sort -u)
wanted_packages=(libqt6svg6 fonts-noto-cjk qt6-translations-l10n)
if [ "$has_program" = 1 ]; then
    wanted_packages+=(libqt6core6 libqt6gui6 libqt6widgets6 libqt6webenginewidgets6)
fi
for wanted in "${wanted_packages[@]}"; do
    printf '%s\n' "$depends_names" | grep -x "$wanted" >/dev/null || fail "Depends lacks $wanted"
done
# Every name is a real Debian package: all of them are installed on a machine that builds
# and tests Lumetrix.
for name in $depends_names; do
    [ "$(dpkg-query -W -f='${Status}' "$name" 2>/dev/null)" = "install ok installed" ] \
        || fail "Depends names $name, which is not a known installed package"
done

# --- Contents
dpkg-deb -c "$deb" >"$tmp/contents"
listed() { awk '{print $6}' "$tmp/contents" | grep -x "$1" >/dev/null; }
expected=(
    ./usr/bin/lumetrix-css
    "./usr/share/applications/$id.desktop"
    "./usr/share/metainfo/$id.metainfo.xml"
    "./usr/share/mime/packages/$id.xml"
    "./usr/share/icons/hicolor/scalable/apps/$id.svg"
    ./usr/share/man/man1/lumetrix-css.1.gz
    ./usr/share/man/man1/lumetrix.1.gz
)
for size in 16 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
if [ "$has_program" = 1 ]; then
    expected+=(./usr/bin/lumetrix)
fi
for path in "${expected[@]}"; do
    listed "$path" || fail "the package lacks $path"
done
# Programs, data, and the program's private libraries; nothing for /etc, /usr/local or
# developers.
if awk '{print $6}' "$tmp/contents" \
        | grep -Ev '^\./(usr/?|usr/(bin|share)(/.*)?|usr/lib/?|usr/lib/lumetrix(/.*)?)$'; then
    fail "the package holds files outside /usr/bin, /usr/share and /usr/lib/lumetrix (above)"
fi
if awk '{print $2}' "$tmp/contents" | grep -vx 'root/root'; then
    fail "files not owned by root"
fi

# --- The programs in it run, and load only libraries from packages it depends on
dpkg-deb -x "$deb" "$tmp/root"
ldconfig -p >"$tmp/ldconfig"
out=$("$tmp/root/usr/bin/lumetrix-css" --version) || fail "packaged lumetrix-css does not run"
[ "$out" = "lumetrix-css $version" ] || fail "packaged lumetrix-css --version: $out"
out=$("$tmp/root/usr/bin/lumetrix-css" color-text 33023) || fail "packaged color-text failed"
[ "$out" = "#FF8000" ] || fail "packaged lumetrix-css color-text 33023: $out"

while IFS= read -r -d '' elf; do
    case "$(file -b "$elf")" in ELF*) ;; *) continue ;; esac
    for soname in $(objdump -p "$elf" | awk '$1 == "NEEDED" {print $2}'); do
        if [ -n "$(find "$tmp/root" -name "$soname" -print -quit)" ]; then
            continue # one of the package's own libraries
        fi
        path=$(awk -v so="$soname" '$1 == so {print $NF; exit}' "$tmp/ldconfig")
        if [ -z "$path" ]; then
            fail "${elf#"$tmp/root"} needs $soname, which this machine does not have"
            continue
        fi
        # dpkg knows a library by the path its package ships, before or after symlinks.
        owner=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null | sed -n '1s/:.*//p') || true
        [ -n "$owner" ] || owner=$(dpkg -S "$path" 2>/dev/null | sed -n '1s/:.*//p') || true
        if [ -z "$owner" ]; then
            fail "${elf#"$tmp/root"} needs $soname ($path), which no package provides"
        elif ! printf '%s\n' "$depends_names" | grep -x "$owner" >/dev/null; then
            fail "${elf#"$tmp/root"} needs $soname from $owner, which Depends does not name"
        fi
    done
done < <(find "$tmp/root/usr" -type f -print0)

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "package $(basename "$deb"): ok"
