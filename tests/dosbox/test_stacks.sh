# Stack budget: the private stacks are painted at load; after a heavy sequence (every
# standard mode, every VBE mode, information calls, nested calls up to the seventh
# level, a Mode X re-timing from the timer) the client reads how deep each stack of the
# resident copy has been used. Every level stays inside its slot with a margin left for
# what a real card's BIOS needs beyond DOSBox's, the eighth slot (never active) still
# holds its paint, and the figures are printed, with the resident copy's size.
here=$(dirname "$0")
source "$here/session.sh"

margin=256
modes="mode 0 mode 1 mode 2 mode 3 mode 4 mode 5 mode 6 mode 7 mode d mode e mode f mode 10 mode 11 mode 12"
vbe="setvbe 4122 setvbe 123 setvbe 124 setvbe 125 setvbe 126 setvbe 127 setvbe 128 setvbe 129"
vbe2="setvbe 12a setvbe 12b setvbe 12c setvbe 12d setvbe 12e setvbe 12f setvbe 130 setvbe 131"
info="vbe info 122 info 12b info 131 info 105 int10 4f06 0 320 0 retrace"

session_begin
session_run "HOOK10 > NUL" "PCISHIM > NUL" "QUORVEL > NUL" \
    "QCLIENT $modes > HEAVY1.TXT" \
    "QCLIENT $vbe $vbe2 setvbe 105 setvbe 117 > HEAVY2.TXT" \
    "QCLIENT $info mode 13 ticks 8 > HEAVY3.TXT" \
    "QCLIENT $(client_layout) nest chain preserve mode 3 > HEAVY4.TXT" \
    "QCLIENT $(client_layout) stacks resident bookkeeping > STACKS.TXT"

tr -d '\r' < "$drive/STACKS.TXT"
expect_reading HEAVY3.TXT "ticks 8" ticks.waited 8
expect_line STACKS.TXT "bookkeeping: depth 0, stack offset 0, saved video stack 0:0, timer active 0"
# within_budget NAME USED SIZE: used, and with the margin left.
within_budget() {
    if [ -z "$2" ] || [ "$2" -le 0 ] || [ "$2" -gt $(($3 - margin)) ]; then
        fail "$1: ${2:-?} of ${3:-?} bytes used; expected some, and at least $margin bytes left"
    fi
}
figures() { tr -d '\r' < "$drive/STACKS.TXT" | sed -n "s/^$1: \([0-9]*\) of \([0-9]*\) bytes used$/\1 \2/p"; }
read -r used size <<< "$(figures "timer stack")"
within_budget "timer stack" "$used" "$size"
for level in 1 2 3 4 5 6 7; do
    read -r used size <<< "$(figures "video slot $level")"
    within_budget "video slot $level" "$used" "$size"
done
read -r used size <<< "$(figures "video slot 8")"
[ "${used:-x}" = 0 ] || fail "video slot 8 (never active) lost its paint: ${used:-?} bytes"
finish
