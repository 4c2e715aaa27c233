#!/usr/bin/env bash
# Sets up, builds and runs all tests: unit and widget tests offscreen, then the
# end-to-end tests of the installed binary under Xvfb; then the unit and widget
# tests once more, built with clang and AddressSanitizer and
# UndefinedBehaviorSanitizer. Both builds treat warnings in the project's code
# as errors, so a new warning from either compiler fails the run and its build
# output is shown. They have folders of their own, build-test/ and
# build-sanitize/, so that this strictness stays out of a user's build/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

# Runs the command with its output kept back, shown only when it fails.
quietly() {
  local log
  log=$(mktemp)
  if ! "$@" >"$log" 2>&1; then
    cat "$log"
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}

scripts/setup.sh --tests
quietly scripts/build.sh build-test -DBUILD_TESTING=ON -DNOVERRA_WARNINGS_AS_ERRORS=ON
ctest --test-dir build-test --output-on-failure -j "$(nproc)"

# Any sanitizer report ends the test program with a failure. The tests are
# listed by running them at build time, so the options hold for the build too.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0
# A folder configured for another compiler starts afresh: CMake switches its
# compiler only by dropping the options it was configured with.
grep -qs '^CMAKE_CXX_COMPILER:.*clang++$' build-sanitize/CMakeCache.txt || rm -rf build-sanitize
quietly cmake -S . -B build-sanitize -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DNOVERRA_SANITIZE=ON \
  -DNOVERRA_WARNINGS_AS_ERRORS=ON
quietly cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" -L unit
