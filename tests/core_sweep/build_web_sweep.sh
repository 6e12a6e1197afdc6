#!/usr/bin/env bash
# Builds the sweep with emscripten into the given folder (the web configuration of the
# project, which compiles the core without Qt).
set -euo pipefail
source_dir=$1
build_dir=$2
# emscripten's JavaScript optimizer finds its modules (acorn) in Debian's Node.js folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DGAMMASTREU_WEB=ON >/dev/null
cmake --build "$build_dir" --target core_sweep -j2
