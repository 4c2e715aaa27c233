# scripts/setup.sh with every package missing. What it asks for: the
# program's packages alone (for scripts/run.sh), or the tests' as well (with
# --tests, for scripts/test.sh). How: as root it installs them itself, as a
# user through sudo, each time after updating the package lists; as a user
# without sudo it says what to run as root and fails, before it tries
# anything. The machine's own commands are stood in for by recording stubs,
# so nothing is installed.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy of the scripts whose build fails at once: run.sh and test.sh run
# their setup and go no further.
mkdir "$work/repo"
cp -r "$repo/scripts" "$work/repo/"
printf '#!%s\nexit 1\n' "$BASH" >"$work/repo/scripts/build.sh"
scripts=$work/repo/scripts

# Some packages of the program's set, and of the tests' alone.
program_packages="g++ qt6-base-dev libhunspell-dev xvfb"
test_packages="clang libqt6test6 libgtest-dev openbox xdotool xclip"

fail() {
  echo "FAIL ($what): $*" >&2
  echo "--- output:" >&2; cat "$work/out" >&2
  echo "--- commands run:" >&2; cat "$work/ran" 2>/dev/null >&2 || true
  exit 1
}

# A stub that notes its name and arguments in $work/ran.
stub() {
  printf '#!%s\necho "%s $*" >>"%s/ran"\n%s\n' "$BASH" "$1" "$work" "${2:-}" >"$work/bin/$1"
  chmod +x "$work/bin/$1"
}

# Runs the command from $3 on as user $1 (a uid), with or without sudo ($2);
# sets status. The scripts find the shell and the few tools they use before
# their build; the rest of the machine is stubs.
run_as() {
  local uid=$1 sudo=$2 tool
  shift 2
  what="${*#"$work/repo/"} as user $uid $sudo sudo"
  rm -rf "$work/bin" "$work/ran"
  mkdir "$work/bin"
  for tool in bash cat dirname grep mktemp rm; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
  stub dpkg-query 'exit 1'   # nothing is installed
  stub id "echo $uid"
  stub apt-get
  stub env
  [ "$sudo" = without ] || stub sudo '"$@"'
  status=0
  PATH=$work/bin "$@" >"$work/out" 2>&1 || status=$?
}

# The packages asked for: installed, or named in the line to run as root.
asked_for() {
  cat "$work/ran" "$work/out" 2>/dev/null | sed -n 's/.*apt-get install \(-[^ ]* \)*//p' | head -n1
}

# Checks that the run asked for the program's packages, and for the tests'
# too when $1 is "tests" but for none of them when it is "program".
check_set() {
  local asked package needed=$program_packages unwanted=$test_packages
  [ "$1" = program ] || { needed+=" $test_packages"; unwanted=; }
  asked=" $(asked_for) "
  for package in $needed; do
    [[ $asked == *" $package "* ]] || fail "it did not ask for $package: $asked"
  done
  for package in $unwanted; do
    [[ $asked != *" $package "* ]] || fail "the program's set asked for the test package $package: $asked"
  done
}

# The line in $work/ran of the first command that starts with $1, or 0.
line_of() {
  grep -n -m1 "^$1" "$work/ran" | cut -d: -f1 | grep . || echo 0
}

# Checks that the run installed with $1 before its commands ("sudo " or
# nothing), having updated the package lists first.
check_installed_with() {
  local update install
  [ "$status" = 0 ] || fail "exit status $status"
  update=$(line_of "${1}apt-get update")
  install=$(line_of "${1}env DEBIAN_FRONTEND=noninteractive apt-get install ")
  ((install)) || fail "it did not install with '$1'"
  ((update && update < install)) || fail "it did not update the package lists before the install"
}

for option in "" --tests; do
  expected=program
  [ -z "$option" ] || expected=tests

  run_as 1000 without "$scripts/setup.sh" $option
  [ "$status" = 1 ] || fail "exit status $status"
  grep -q "needs root rights" "$work/out" || fail "no word of root rights"
  grep -Eq "^  apt-get update && apt-get install --no-install-recommends " "$work/out" ||
    fail "no apt-get line to run as root"
  ! grep -q "^Installing:" "$work/out" || fail "it announced an install it cannot do"
  ! grep -q "apt-get" "$work/ran" 2>/dev/null || fail "it ran apt-get"
  check_set $expected

  run_as 1000 with "$scripts/setup.sh" $option
  check_installed_with "sudo "
  check_set $expected

  run_as 0 without "$scripts/setup.sh" $option
  check_installed_with ""
  ! grep -q "^sudo" "$work/ran" || fail "root asked sudo"
  check_set $expected
done

# The commands ask for the set they need: run.sh builds and starts the
# program alone, test.sh builds and runs the tests too.
for command in "run.sh program" "test.sh tests"; do
  read -r script expected <<<"$command"
  run_as 0 without "$scripts/$script"
  check_set "$expected"
done
echo "PASS: both sets, from setup.sh, run.sh and test.sh, as root, with sudo and without sudo"
