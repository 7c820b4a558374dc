#!/bin/sh
# Stands in for tulvio-convert in the list benchmark: answers every record of the list with an OK
# line at once, or, with TULVIO_BENCH_PACE set, 100 lines every 50 ms, as a fast machine would.
tab=$(printf '\t')
sed -e '1s/^\xEF\xBB\xBF//' -e 's/\r$//' "$1" | while IFS="$tab" read -r source target || [ -n "$source" ]; do
    printf 'OK|%s\n' "$source"
    if [ -n "$TULVIO_BENCH_PACE" ]; then
        n=$((${n:-0} + 1))
        [ $((n % 100)) -eq 0 ] && sleep 0.05
    fi
done
exit 0
