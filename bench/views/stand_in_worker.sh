#!/bin/sh
# Stands in for tulvio-convert in the list benchmark: answers every record of the list with an OK
# line, all at once (so the time per line is the program's, not this script's), or, with
# TULVIO_BENCH_PACE set, 100 lines every 50 ms, as a fast machine would.
if [ -z "$TULVIO_BENCH_PACE" ]; then
    exec sed -e '1s/^\xEF\xBB\xBF//' -e 's/\r$//' -e 's/\t.*$//' -e 's/^/OK|/' "$1"
fi
tab=$(printf '\t')
sed -e '1s/^\xEF\xBB\xBF//' -e 's/\r$//' "$1" | while IFS="$tab" read -r source target || [ -n "$source" ]; do
    printf 'OK|%s\n' "$source"
    n=$((${n:-0} + 1))
    [ $((n % 100)) -eq 0 ] && sleep 0.05
done
exit 0
