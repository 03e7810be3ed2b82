# Unloading puts the three vectors back and returns every paragraph: the largest free block
# afterwards is the one before the installation.
here=$(dirname "$0")
source "$here/session.sh"

session_begin
session_run "PCISHIM > NUL" \
    "QCLIENT mem > BEFORE.TXT" \
    "QUORVEL > NUL" \
    "QCLIENT mem > RESIDENT.TXT" \
    "QUORVEL -u > UNLOAD.TXT" \
    "QCLIENT mem > AFTER.TXT"
video=$(tr -d '\r' < "$drive/BEFORE.TXT" | sed -n 's/^int 10h //p')
timer=$(tr -d '\r' < "$drive/BEFORE.TXT" | sed -n 's/^int 08h //p')
multiplex=$(tr -d '\r' < "$drive/BEFORE.TXT" | sed -n 's/^int 2Dh //p')
restored() {
    printf 'Restored old Int 0x10 at (%s)\n' "$video"
    printf 'Restored old Int  0x8 at (%s)\n' "$timer"
    printf 'Restored old Int 0x2D at (%s)\n' "$multiplex"
}
expect_text UNLOAD.TXT restored
expect_same BEFORE.TXT AFTER.TXT
if cmp -s "$drive/BEFORE.TXT" "$drive/RESIDENT.TXT"; then
    fail "the installation changed neither the memory nor the vectors"
fi
finish
