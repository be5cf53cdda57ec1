#!/usr/bin/env bash
# Runs a command inside a headless sway session with PipeWire and the desktop portals
# (xdg-desktop-portal with its wlr and gtk back ends), all on one private session bus, and
# with the command as a Wayland client of that sway.
#
# usage: sway-session.sh [--scale N] [--second WxH@N] COMMAND [ARGUMENT...]
#
# The output is 1024x768 at scale N (1 by default); --second adds a second output of that
# size and scale to the right of it.
#
# Sway refuses to run as root: started as root, the script runs everything as the user
# nobody with a runtime directory of its own, in a PID namespace of its own so that nothing
# it started outlives it. Every wait has a time limit. The command's exit status is the
# script's; 77 when the session could not be set up.
set -uo pipefail

scale=1
second=
while [ $# -ge 2 ]; do
    case "$1" in
        --scale) scale=$2 ;;
        --second) second=$2 ;;
        *) break ;;
    esac
    shift 2
done
[ $# -ge 1 ] || { echo "usage: $0 [--scale N] [--second WxH@N] COMMAND..." >&2; exit 2; }
options=(--scale "$scale")
[ -n "$second" ] && options+=(--second "$second")
here=$(cd "$(dirname "$0")" && pwd)
self="$here/$(basename "$0")"

for tool in sway swaymsg pipewire dbus-run-session dbus-update-activation-environment; do
    if ! command -v "$tool" >/dev/null; then
        echo "sway-session: $tool is missing (scripts/install-deps installs it)" >&2
        exit 77
    fi
done

if [ "$(id -u)" -eq 0 ] && [ -z "${LUMETRIX_SWAY_INNER:-}" ]; then
    runtime=$(mktemp -d /tmp/lumetrix-sway.XXXXXX)
    chmod 700 "$runtime"
    chown nobody:nogroup "$runtime"
    keep=(QT_SCALE_FACTOR LUMETRIX_SHOT_DIR LUMETRIX_VIRTUAL_POINTER QT_LOGGING_RULES ASAN_OPTIONS
          UBSAN_OPTIONS)
    vars=()
    for v in "${keep[@]}"; do
        [ -n "${!v:-}" ] && vars+=("$v=${!v}")
    done
    # Whatever the session leaves running dies with the namespace's first process. The
    # namespaces need a private /proc, which cannot be had where / is no mount point (a
    # chroot); there the session runs without them and its own exit trap stops what it
    # started (a PID namespace alone would not do: the portal looks its callers up in /proc).
    ns=()
    mountpoint -q / && ns=(unshare --pid --fork --kill-child --mount --mount-proc)
    timeout -k 5 100 "${ns[@]}" \
        setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
        LANG=C.UTF-8 LUMETRIX_SWAY_INNER=1 "${vars[@]}" \
        "$self" "${options[@]}" "$@"
    status=$?
    if [ -n "${LUMETRIX_SHOT_DIR:-}" ] && compgen -G "$runtime/*.png" >/dev/null; then
        cp "$runtime"/*.png "$LUMETRIX_SHOT_DIR"/
    fi
    if [ $status -ne 0 ]; then
        for log in "$runtime"/*.log; do
            [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 30 "$log"; }
        done
    fi
    rm -rf "$runtime"
    exit $status
fi

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d /tmp/lumetrix-sway.XXXXXX)
    export XDG_RUNTIME_DIR
fi

if [ -z "${LUMETRIX_SWAY_BUS:-}" ]; then
    # One private session bus for everything below.
    export LUMETRIX_SWAY_BUS=1
    exec timeout -k 5 95 dbus-run-session -- "$self" "${options[@]}" "$@"
fi

run="$XDG_RUNTIME_DIR"
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null
    done
}
trap finish EXIT

# Waits up to $1 tenths of a second for the test in the rest of the arguments.
wait_for() {
    local tenths=$1
    shift
    for _ in $(seq "$tenths"); do "$@" && return 0; sleep 0.1; done
    return 1
}

cat >"$run/sway.conf" <<CONF
output HEADLESS-1 resolution 1024x768 scale $scale position 0 0
default_border none
default_floating_border none
CONF
outputs=1
if [ -n "$second" ]; then
    # Side by side in the layout, which is in logical pixels.
    outputs=2
    echo "output HEADLESS-2 resolution ${second%@*} scale ${second#*@} position" \
        "$(awk -v s="$scale" 'BEGIN { printf "%d", 1024 / s }') 0" >>"$run/sway.conf"
fi

export XDG_CURRENT_DESKTOP=sway XDG_SESSION_TYPE=wayland
WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=$outputs WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman sway -c "$run/sway.conf" >"$run/sway.log" 2>&1 &
pids+=($!)
if ! wait_for 200 test -S "$run/wayland-1"; then
    echo "sway-session: sway did not start" >&2
    exit 77
fi
export WAYLAND_DISPLAY=wayland-1
export SWAYSOCK
SWAYSOCK=$(ls "$run"/sway-ipc.*.sock 2>/dev/null | head -n 1)
dbus-update-activation-environment --all >"$run/activation.log" 2>&1

# The wlr portal ends at once without PipeWire.
pipewire >"$run/pipewire.log" 2>&1 &
pids+=($!)
wait_for 100 test -S "$run/pipewire-0" || echo "sway-session: PipeWire socket not seen" >&2

# The portal starts on first use, with its back ends; the command should find it answering.
portal_answers() {
    timeout 10 dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop \
        /org/freedesktop/portal/desktop org.freedesktop.DBus.Properties.Get \
        string:org.freedesktop.portal.Screenshot string:version >/dev/null 2>&1
}
wait_for 3 portal_answers || echo "sway-session: the screenshot portal does not answer" >&2

export QT_QPA_PLATFORM=wayland
"$@"
