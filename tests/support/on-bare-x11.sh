#!/usr/bin/env bash
# Runs a test program on its own X server without a window manager, on Qt's X11 platform.
# There a window that is mapped but never painted shows as a black box, which the offscreen
# platform cannot show. Usage: on-bare-x11.sh WIDTHxHEIGHT program [arguments...]
set -euo pipefail
size=$1
shift
if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is missing (scripts/deps.sh installs it)" >&2
    exit 1
fi

work=$(mktemp -d)
server=
cleanup() {
    if [[ -n $server ]]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number once it accepts clients, so test
# programs run side by side each get their own screen.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
for _ in $(seq 1 200); do
    [[ -s $work/display ]] && break
    if ! kill -0 "$server" 2>/dev/null; then
        echo "Xvfb did not start:" >&2
        cat "$work/server.log" >&2
        exit 1
    fi
    sleep 0.05
done
if [[ ! -s $work/display ]]; then
    echo "Xvfb gave no display within 10 s" >&2
    exit 1
fi

status=0
DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
