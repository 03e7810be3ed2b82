# A tick that arrives while the timer entry is still active (its previous handler, the
# slow hook below the system, has enabled interrupts and waits) goes straight on to the
# previous handler on the interrupted stack, below the slow tick on the timer stack,
# without touching the timer stack's frames: the ticks go on being counted, a Mode X
# re-timing still falls due, and the entry is idle afterwards. The entry takes a tick
# onto the timer stack only while a re-timing is pending (an idle one goes on at once):
# with a wait of 14 ticks every slow tick of the 16 waited (two of them nested) falls
# within the countdown.
here=$(dirname "$0")
source "$here/session.sh"

session_begin
session_run "SLOWTICK > NUL" "PCISHIM > NUL" "QUORVEL -w14 > NUL" \
    "QCLIENT set 13 ticks 10 vga $(client_layout) ticklog bookkeeping > TICKS.TXT"
expect_reading TICKS.TXT "ticks 10" ticks.waited 16
expect_line TICKS.TXT "slow tick on the timer stack"
expect_line TICKS.TXT "nested tick on the timer stack, below the slow tick"
expect_no_line TICKS.TXT "NOT below|another stack|a video slot"
expect_crtc TICKS.TXT 1 00=6b 01=4f 02=50 09=00/9f
expect_line TICKS.TXT "bookkeeping: depth 0, stack offset 0, saved video stack 0:0, timer active 0"
finish
