#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $1) and installs
# the bundle into <build>/install.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
shift || true
cmake -S . -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir"
cmake --install "$build_dir" --prefix "$build_dir/install" >/dev/null
