#!/usr/bin/env bash
# Benchmarks the installed Noverra against a reference: a plain Qt Widgets
# window of the calculator's shape. Both run five times, alternating, on one
# Xvfb server; x_watch drives and times each run. Prints the median (min..max)
# of each figure and whether Noverra meets its goal. Not a test: the figures
# depend on the machine.
# Usage: bench/run.sh [build-dir]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$(realpath -m "${1:-build}")
bench_dir=$build_dir/bench
out=$bench_dir/out
runs=5

scripts/setup.sh --tests
scripts/build.sh "$build_dir"
cmake -S bench -B "$bench_dir" -G Ninja >/dev/null
cmake --build "$bench_dir" >/dev/null

declare -A program=([noverra]=$build_dir/install/bin/noverra [reference]=$bench_dir/reference)
declare -A title=([noverra]=Noverra [reference]=Reference)

rm -rf "$out"
mkdir -p "$out"
xvfb_pid=
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid"' EXIT
# -noreset: one server keeps its state across all runs, as a desktop would.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.05; done
[ -s "$out/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$out/display")"
unset QT_QPA_PLATFORM

for run in $(seq "$runs"); do
  for name in noverra reference; do
    if ! figures=$("$bench_dir/x_watch" "${title[$name]}" "${program[$name]}" 2>>"$out/$name.log"); then
      echo "run $run of $name failed; see $out/$name.log:" >&2
      tail -n 5 "$out/$name.log" >&2
      exit 1
    fi
    echo "$figures" >>"$out/$name.runs"
    printf 'run %d %-9s %s\n' "$run" "$name" "$figures"
  done
done

# "median min max" of one figure over one program's runs.
stats() {
  sed -n "s/.*\b$2=\([^ ]*\).*/\1/p" "$out/$1.runs" | sort -g |
    awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR] }'
}

# One row: the figure for both programs and the goal. The goal's kind says
# what must be at most LIMIT: "median" Noverra's median, "ratio" that median
# over the reference's, "every" Noverra's figure in every run.
row() {
  local label=$1 key=$2 unit=$3 kind=$4 limit=$5 goal=$6 n r verdict
  read -r -a n < <(stats noverra "$key")
  read -r -a r < <(stats reference "$key")
  verdict=$(awk -v kind="$kind" -v limit="$limit" -v n="${n[0]}" -v r="${r[0]}" -v worst="${n[2]}" 'BEGIN {
    value = kind == "ratio" ? n / r : kind == "every" ? worst : n
    printf "%s", value <= limit ? "yes" : "NO"
    if (kind == "ratio") printf " (%.2f x)", value }')
  printf '%-15s %-28s %-28s %-22s %s\n' "$label" \
    "${n[0]}${unit:+ $unit} (${n[1]}..${n[2]})" "${r[0]}${unit:+ $unit} (${r[1]}..${r[2]})" "$goal" "$verdict"
}

echo
# Other work on the machine inflates every figure: say how busy it was.
echo "$runs runs each: median (min..max); load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
printf '%-15s %-28s %-28s %-22s %s\n' figure Noverra reference goal met
row start start_ms ms ratio 1.3 "<= 1.3 x reference"
row "splash CPU" splash_cpu_s s median 0.10 "<= 0.10 s"
row "result latency" latency_ms ms median 20 "<= 20 ms"
row "idle CPU" idle_cpu_ms ms median 10 "<= 10 ms in 5 s"
row "peak memory" peak_rss_mb MB ratio 1.15 "<= 1.15 x reference"
row quit quit_ms ms median 100 "<= 100 ms"
row "exit status" status "" every 0 "0 in every run"
echo "Runs and program output: $out"
