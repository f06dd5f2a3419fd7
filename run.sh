#!/usr/bin/env bash
# Builds the suite (release) into build/program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUADREL_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)"
PROGRAM_DIR=build/program
# The companions run beside the main program, as on a player's desktop; closing the main window
# ends the feed service, its exit command the broadcaster.
for companion in QuadrelFeed VelaroBroadcast; do
    if [[ -x "$PROGRAM_DIR/$companion" ]]; then
        "$PROGRAM_DIR/$companion" &
    fi
done
exec "$PROGRAM_DIR/VelaroQuadrel" "$@"
