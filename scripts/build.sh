#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $1) and installs
# the bundle into <build>/install. Warnings do not stop the build unless the
# options ask for it: the option below comes first so that a caller's own
# wins, and so that a folder once configured to stop on warnings is lenient
# again on the next plain build.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
shift || true
cmake -S . -B "$build_dir" -G Ninja -DNOVERRA_WARNINGS_AS_ERRORS=OFF "$@" >/dev/null
cmake --build "$build_dir"
cmake --install "$build_dir" --prefix "$build_dir/install" >/dev/null
