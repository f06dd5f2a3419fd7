#!/usr/bin/env bash
# Builds the suite with sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
BUILD_DIR=${BUILD_DIR:-build-test}
# Line tables (-g1) are all a sanitizer report needs, and build about a fifth faster than -g.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUADREL_SANITIZE=ON -DQUADREL_BUILD_TESTS=ON \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1
cmake --build "$BUILD_DIR" -j"$(nproc)"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)" "$@"
