# The caller's own state across INT 10h, passed-on and handled calls alike: the high
# halves of its 32-bit registers, ESP's high word, FS, GS, its flags (carry and
# direction set or clear) and its x87 registers and control word; with the service
# switched off too; and across a dozen timer ticks, one of which re-times Mode X.
# Nesting through the INT 10h hook below the system: a call made from inside the
# previous handler runs at level 2 in the second slot and level 1 comes back intact; a
# chain of nine calls fills the seven slots, the eighth and ninth go straight to the
# previous handler, and the bookkeeping is idle afterwards.
here=$(dirname "$0")
source "$here/session.sh"

session_begin
session_run "HOOK10 > NUL" "PCISHIM > NUL" "QUORVEL > NUL" \
    "QCLIENT preserve > ON.TXT" \
    "QCLIENT set 13 tickpreserve vga > TICKS.TXT" \
    "QCLIENT $(client_layout) nest chain bookkeeping > NEST.TXT" \
    "QUORVEL -e > NUL" \
    "QCLIENT preserve > OFF.TXT"

for file in ON.TXT OFF.TXT; do
    expect_no_line "$file" "^CHANGED"
    count=$(tr -d '\r' < "$drive/$file" | grep -c '^preserved: ' || true)
    [ "$count" -eq 20 ] || fail "$file: $count of 20 calls reported as preserved"
done

expect_line TICKS.TXT "across ticks: registers as set, caller state preserved"
expect_crtc TICKS.TXT 1 00=6b 01=4f 02=50 09=00/9f

expect_line NEST.TXT "f700: ax=4f, registers as expected, caller state preserved"
expect_line NEST.TXT "hook got ax=13 bx=f700 cx=2222 on video slot 1"
expect_line NEST.TXT "hook got ax=4f01 bx=f700 cx=101 on video slot 2"
expect_line NEST.TXT "f701: ax=13, registers as expected, caller state preserved"
for level in 1 2 3 4 5 6 7; do
    expect_line NEST.TXT "hook got ax=13 bx=f701 cx=$((9 - level)) on video slot $level"
done
expect_line NEST.TXT "hook got ax=13 bx=f701 cx=1 on video slot 7"
expect_line NEST.TXT "hook got ax=13 bx=f701 cx=0 on video slot 7"
expect_line NEST.TXT "bookkeeping: depth 0, stack offset 0, saved video stack 0:0, timer active 0"
finish
