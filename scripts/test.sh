#!/usr/bin/env bash
# Sets up, builds and runs all tests: unit and widget tests offscreen, then the
# end-to-end tests of the installed binary under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$(nproc)"
