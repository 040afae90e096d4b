#!/usr/bin/env bash
# Sweep benchmark: the command line computes a sweep of gaps and writes it into
# a pipe, once as csv and once as json (the same sweep); prints for each size
# the time per row and the peak memory of each format, and the ratio of their
# times per row (json over csv, best against best), so that the memory can be
# seen not to grow with the sweep and the cost of json beside csv can be seen.
# Not part of the test suite.
#
#   bench/sweep_bench.sh [path/to/ballast] [rows ...]
#
# With no row counts it runs 100 000 and 1 000 000 rows.
set -euo pipefail

program=${1:-build/ballast}
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(100000 1000000)
runs=5

[ -x "$program" ] || { echo "sweep_bench: no program at $program (build it first)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "sweep_bench: /usr/bin/time is needed (Debian package time)" >&2; exit 2; }
source "$(dirname "$0")/measure.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The rows a run wrote, from what its consumer in the pipe counted: csv has a
# header line, json one '{' for the document, one for the inputs and one a row.
rows_written() {
    case $format in
        csv) echo $(( $(cat "$work/count") - 1 )) ;;
        json) echo $(( $(cat "$work/count") - 2 )) ;;
    esac
}

# The consumer at the end of the pipe: counts the lines of csv, the '{' of json.
count_marks() {
    if [ "$format" = csv ]; then wc -l; else tr -cd '{' | wc -c; fi
}

one_run() {
    /usr/bin/time -f '%M' -o "$work/rss" "$program" -V 120 -I 1.2 -f 60 --outside 4 --inside 2 -A 1 -u 2000 \
        --sweep="$sweep" --format="$format" | count_marks > "$work/count"
    local got
    got=$(rows_written)
    [ "$got" -eq "$rows" ] || { echo "sweep_bench: $got $format rows, not $rows" >&2; exit 1; }
}

# The best time per unit from a line that measure printed.
best_of() { sed -n 's/^[^:]*: *\([0-9]*\) ns per .*/\1/p' <<< "$1"; }

for rows in "${counts[@]}"; do
    # Gaps 0.000001 in apart from 0.000001 in on, `rows` of them.
    sweep="0.000001:$(awk -v n="$rows" 'BEGIN { printf "%.6f", n / 1000000 }'):0.000001"
    format=csv
    csv_line=$(measure "csv row" "$rows" "$runs")
    echo "$csv_line"
    format=json
    json_line=$(measure "json row" "$rows" "$runs")
    echo "$json_line"
    csv_best=$(best_of "$csv_line")
    json_best=$(best_of "$json_line")
    awk -v n="$rows" -v c="$csv_best" -v j="$json_best" \
        'BEGIN { printf "json/csv  %9d: %5.2f times the time per row (best against best)\n", n, (c > 0 ? j / c : 0) }'
done
