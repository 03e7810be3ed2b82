# The resident copy found wherever it is: with HOOK10 loaded after it on top of INT 10h,
# QVTUNE /T, a reconfiguring run, -i, -l and QVTUNE /A reach the copy through the
# multiplex interrupt and no second copy is installed; -u is refused while HOOK10 holds INT 10h,
# and once HOOK10 is unloaded it succeeds and every block and vector comes back. A
# second multiplex program of the tests' own, loaded before and after QUORVEL, keeps
# its own number and answers, and the client's listing finds both signatures. A copy
# that no longer answers on INT 2Dh (a later program took it without chaining on) is
# still found while it is on top of INT 10h, as a copy of an older build is.
here=$(dirname "$0")
source "$here/session.sh"
source "$here/expected.sh"

captured() {
    modex_text 640 200 800 640 640 672 768 784 449 400 406 412 414 441 0 0 25175000 31468 7008
    status_text center_x=4 center_y=2
}
list_and_status() { mode_list_text; status_text center_x=4 center_y=2; }
refused() {
    printf 'Unable to unload: another program has hooked the interrupt vectors.\n'
    printf 'INT 10h is taken over by a program loaded later: unload that program first.\n'
}
quorvel_entry="Quorvel QUORVEL  15 kHz modes for Voodoo3/Banshee"
peer_entry="Tests   AMISPEER a second multiplex program of the tests"

session_begin
# Three steps right and two up in QVTUNE's test pattern, then Enter (as test_pattern.sh).
printf '\0M\0M\0M\0H\0H\r' > "$drive/MOVE.KEY"
session_run "PCISHIM > NUL" \
    "QCLIENT mem > BEFORE.TXT" \
    "QUORVEL > NUL" \
    "HOOK10 > NUL" \
    "QVTUNE /T < MOVE.KEY > NUL" \
    "QUORVEL > TUNED.TXT" \
    "QUORVEL -x4 > MOVED.TXT" \
    "QCLIENT set 13 ticks 8 > NUL" \
    "QUORVEL -i < KEYS.TXT > MODEX.TXT" \
    "QUORVEL -l < KEYS.TXT > LIST.TXT" \
    "QVTUNE 320 240 /A > NUL" \
    "IF NOT ERRORLEVEL 1 ECHO found > ADD_RC.TXT" \
    "QUORVEL -l < KEYS.TXT > LIST2.TXT" \
    "QCLIENT multiplex > FOUND.TXT" \
    "QUORVEL -u > REFUSED.TXT" \
    "QCLIENT arena > ARENA.TXT" \
    "HOOK10 U > NUL" \
    "QUORVEL -u > UNLOAD.TXT" \
    "QCLIENT mem > AFTER.TXT"
expect_text TUNED.TXT status_text center_x=-9 center_y=2
expect_text MOVED.TXT status_text center_x=4 center_y=2
expect_text MODEX.TXT captured
expect_text LIST.TXT list_and_status
expect_line ADD_RC.TXT "found"
expect_line LIST2.TXT "Quorvel mode 12c [320 x 240 8]"
expect_line LIST2.TXT "Horz HZ...... 15658"
expect_line FOUND.TXT "multiplex=00 0100 $quorvel_entry"
expect_line FOUND.TXT "multiplex.00.hooks=08 10 2D"
expect_line FOUND.TXT "multiplex.00.shared=08 10 2D"
expect_text REFUSED.TXT refused
copies=$(tr -d '\r' < "$drive/ARENA.TXT" | grep -c '^arena=.* QUORVEL$' || true)
[ "$copies" = 1 ] || fail "the memory chain holds $copies QUORVEL blocks, expected 1"
vector() { tr -d '\r' < "$drive/BEFORE.TXT" | sed -n "s/^int $1 //p"; }
restored() {
    printf 'Restored old Int 0x10 at (%s)\n' "$(vector 10h)"
    printf 'Restored old Int  0x8 at (%s)\n' "$(vector 08h)"
    printf 'Restored old Int 0x2D at (%s)\n' "$(vector 2Dh)"
}
expect_text UNLOAD.TXT restored
expect_same BEFORE.TXT AFTER.TXT

# The other program first, then QUORVEL on the next number; and the other way round,
# where QUORVEL is still found through the other program's chaining.
session_begin
session_run "PCISHIM > NUL" "AMISPEER > NUL" "QUORVEL > NUL" "QCLIENT multiplex > BEFORE.TXT"
expect_line BEFORE.TXT "multiplex=00 0100 $peer_entry"
expect_line BEFORE.TXT "multiplex.00.hooks=2D"
expect_line BEFORE.TXT "multiplex.00.shared=2D"
expect_line BEFORE.TXT "multiplex=01 0100 $quorvel_entry"

session_begin
session_run "PCISHIM > NUL" "QUORVEL > NUL" "AMISPEER > NUL" "AMISPEER > AGAIN.TXT" \
    "QCLIENT multiplex > AFTER.TXT" "QUORVEL -x4 > MOVED.TXT" "QCLIENT arena > ARENA.TXT"
expect_line AGAIN.TXT "multiplex program already installed"
expect_line AFTER.TXT "multiplex=00 0100 $quorvel_entry"
expect_line AFTER.TXT "multiplex=01 0100 $peer_entry"
expect_text MOVED.TXT status_text center_x=4
copies=$(tr -d '\r' < "$drive/ARENA.TXT" | grep -c '^arena=.* QUORVEL$' || true)
[ "$copies" = 1 ] || fail "the memory chain holds $copies QUORVEL blocks, expected 1"

session_begin
session_run "PCISHIM > NUL" "QUORVEL > NUL" "AMISPEER D > NUL" "QCLIENT multiplex > SILENT.TXT" \
    "QUORVEL -x4 > MOVED.TXT" "QVTUNE 320 240 /A > NUL" "IF NOT ERRORLEVEL 1 ECHO found > ADD_RC.TXT" \
    "QCLIENT arena > ARENA.TXT"
expect_text SILENT.TXT printf '[multiplex]\n'
expect_text MOVED.TXT status_text center_x=4
expect_line ADD_RC.TXT "found"
copies=$(tr -d '\r' < "$drive/ARENA.TXT" | grep -c '^arena=.* QUORVEL$' || true)
[ "$copies" = 1 ] || fail "the memory chain holds $copies QUORVEL blocks, expected 1"
# A program that takes INT 2Dh without passing calls on, then one that hooks INT 10h:
# neither leads to the copy any more, and the memory chain still shows it, so a later
# run installs no second copy in front of it.
session_begin
session_run "PCISHIM > NUL" "QUORVEL > NUL" "AMISPEER D > NUL" "HOOK10 > NUL" \
    "QUORVEL -x4 > HIDDEN.TXT" "QCLIENT arena > ARENA.TXT"
tr -d '\r' < "$drive/HIDDEN.TXT" |
    grep -qx "Quorvel is already resident at .*, but neither INT 2Dh nor INT 10h leads to it: not installed again." ||
    fail "HIDDEN.TXT: $(cat "$drive/HIDDEN.TXT")"
copies=$(tr -d '\r' < "$drive/ARENA.TXT" | grep -c '^arena=.* QUORVEL$' || true)
[ "$copies" = 1 ] || fail "the memory chain holds $copies QUORVEL blocks, expected 1"
finish
