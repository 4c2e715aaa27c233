# scripts/setup.sh with packages missing: as root it installs them itself,
# as a user through sudo, and as a user without sudo it says what to run as
# root and fails, before it tries anything. The machine's own commands are
# stood in for by recording stubs, so nothing is installed.
set -euo pipefail
setup=$(cd "$(dirname "$0")/../.." && pwd)/scripts/setup.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- output:" >&2; cat "$work/out" >&2
  echo "--- commands run:" >&2; cat "$work/ran" 2>/dev/null >&2 || true
  exit 1
}

# A stub that notes its name and arguments in $work/ran.
stub() {
  printf '#!%s\necho "%s $*" >>"%s/ran"\n%s\n' "$BASH" "$1" "$work" "${2:-}" >"$work/bin/$1"
  chmod +x "$work/bin/$1"
}

# Runs setup.sh as user $1 (a uid) with or without sudo ($2); sets status.
run_setup() {
  rm -rf "$work/bin" "$work/ran"
  mkdir "$work/bin"
  ln -s "$(command -v grep)" "$work/bin/grep"
  stub dpkg-query 'exit 1'   # nothing is installed
  stub id "echo $1"
  stub apt-get
  stub env
  [ "$2" = without ] || stub sudo '"$@"'
  status=0
  PATH=$work/bin "$BASH" "$setup" >"$work/out" 2>&1 || status=$?
}

run_setup 1000 without
[ "$status" = 1 ] || fail "exit status $status as a user without sudo"
grep -q "needs root rights" "$work/out" || fail "no word of root rights"
grep -Eq "^  apt-get update && apt-get install --no-install-recommends .*qt6-base-dev" "$work/out" ||
  fail "no apt-get line with the missing packages"
! grep -q "^Installing:" "$work/out" || fail "it announced an install it cannot do"
! grep -q "apt-get" "$work/ran" 2>/dev/null || fail "it ran apt-get: $(cat "$work/ran")"

run_setup 1000 with
[ "$status" = 0 ] || fail "exit status $status as a user with sudo"
grep -Eq "^sudo env DEBIAN_FRONTEND=noninteractive apt-get install .*qt6-base-dev" "$work/ran" ||
  fail "it did not install through sudo"

run_setup 0 without
[ "$status" = 0 ] || fail "exit status $status as root"
grep -Eq "^env DEBIAN_FRONTEND=noninteractive apt-get install .*qt6-base-dev" "$work/ran" ||
  fail "it did not install as root"
! grep -q "^sudo" "$work/ran" || fail "root asked sudo"
echo "PASS: as root, with sudo and without sudo"
