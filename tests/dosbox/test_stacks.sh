# Stack budget: the private stacks are painted at load; after a heavy sequence (every
# standard mode, every VBE mode, information calls, nested calls up to the seventh
# level, a Mode X re-timing from the timer) the client reads how deep each stack of the
# resident copy has been used. Every level stays inside its slot with a margin left for
# what a real card's BIOS needs beyond DOSBox's, and the figures are printed, with the
# resident copy's size.
here=$(dirname "$0")
source "$here/session.sh"

margin=128
modes="set 0 set 1 set 2 set 3 set 4 set 5 set 6 set 7 set d set e set f set 10 set 11 set 12"
vbe="set 4122 set 123 set 124 set 125 set 126 set 127 set 128 set 129"
vbe2="set 12a set 12b set 12c set 12d set 12e set 12f set 130 set 131"
info="vbe info 122 info 12b info 131 info 105 int10 4f06 0 320 0 retrace"

session_begin
session_run "HOOK10 > NUL" "PCISHIM > NUL" "QUORVEL > NUL" \
    "QCLIENT $modes > HEAVY1.TXT" \
    "QCLIENT $vbe $vbe2 set 105 set 117 > HEAVY2.TXT" \
    "QCLIENT $info set 13 ticks 8 > HEAVY3.TXT" \
    "QCLIENT $(client_layout) nest chain preserve set 3 > HEAVY4.TXT" \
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
finish
