# A copy loaded into an upper memory block (LH, with conventional memory mostly taken)
# is freed whole on unloading: the upper memory is as free afterwards as before.
here=$(dirname "$0")
source "$here/session.sh"

session_begin
session_run "PCISHIM > NUL" "EATLOW" \
    "MEM > BEFORE.TXT" \
    "LH QUORVEL > NUL" \
    "MEM > RESIDENT.TXT" \
    "QCLIENT mem > VECTORS.TXT" \
    "QUORVEL -u > NUL" \
    "MEM > AFTER.TXT"
# The resident copy's entries lie above 640 KB.
segment=$(tr -d '\r' < "$drive/VECTORS.TXT" | sed -n 's/^int 10h \([0-9A-F]*\):.*/\1/p')
if [ -z "$segment" ] || (( 16#$segment < 16#A000 )); then
    fail "the copy was not loaded high (INT 10h segment '$segment')"
fi
if cmp -s "$drive/BEFORE.TXT" "$drive/RESIDENT.TXT"; then
    fail "loading high took no upper memory"
fi
expect_same BEFORE.TXT AFTER.TXT
finish
