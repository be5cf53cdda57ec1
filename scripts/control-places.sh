# Sourced by the screenshot scripts: where the main window's controls lie, found by their form
# names, so that a row added to a page moves the clicks with it.
#
#   load_places BUILD_DIR     asks the build's control-places once (on the offscreen platform)
#   at NAME [DX DY]           prints "X Y": the control's centre, or DX, DY from its top left,
#   at tab N [DX DY]          in window coordinates; the same for the tab strip's tab N

load_places() {
    local tool="$1/tests/ui/main/control-places"
    [ -x "$tool" ] || { echo "no control-places at $tool" >&2; exit 1; }
    # Lines "PAGE NAME CLASS X Y WIDTH HEIGHT"; the tabs as "- tab N X Y WIDTH HEIGHT".
    places=$(QT_QPA_PLATFORM=offscreen "$tool" 2>/dev/null)
}

at() {
    local key=$1 match='$2 == key'
    if [ "$1" = tab ]; then key=$2; match='$2 == "tab" && $3 == key'; shift; fi
    awk -v key="$key" -v dx="${2:-}" -v dy="${3:-}" "$match"' {
            if (dx == "") { dx = int($6 / 2); dy = int($7 / 2) }
            print $4 + dx, $5 + dy; found = 1; exit
        } END { exit !found }' <<<"$places" || { echo "no control $key" >&2; exit 1; }
}
