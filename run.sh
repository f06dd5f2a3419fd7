#!/usr/bin/env bash
# Builds the suite (release) into build/program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUADREL_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)"
PROGRAM_DIR=build/program
if [[ -x "$PROGRAM_DIR/VelaroQuadrel" ]]; then
    exec "$PROGRAM_DIR/VelaroQuadrel"
fi
# Until the main window lands, start the companions of the program folder.
started=0
for companion in QuadrelFeed VelaroBroadcast; do
    if [[ -x "$PROGRAM_DIR/$companion" ]]; then
        "$PROGRAM_DIR/$companion" &
        started=1
    fi
done
if ((started)); then
    wait
else
    echo "Built into $PROGRAM_DIR; no program to start yet."
fi
