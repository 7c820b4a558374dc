#!/bin/sh
# Stands in for tulvio-convert on a system whose libheif has no HEVC decoder: every file of the
# list (UTF-8 with a byte-order mark, "source<TAB>target" lines ending in CR LF) fails the way
# the real worker reports it. With TULVIO_TEST_GATE set, it first waits until that file exists.
if [ -n "$TULVIO_TEST_GATE" ]; then
    while [ ! -e "$TULVIO_TEST_GATE" ]; do sleep 0.05; done
fi
tab=$(printf '\t')
# The last record has no line ending, so a read that meets the end with text in hand counts too.
sed -e '1s/^\xEF\xBB\xBF//' -e 's/\r$//' "$1" | while IFS="$tab" read -r source target || [ -n "$source" ]; do
    [ -n "$source" ] && printf 'ERR|%s|No decoder for this codec\n' "$source"
done
exit 0
