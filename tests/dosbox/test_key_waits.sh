# A key without a character (a cursor or function key) reaches a program as two
# characters, a 0 and its scan code: each wait of the reports takes the whole key
# press, so two -i reports take the cursor key and the "x" after it, and nothing is
# left for the next program.
here=$(dirname "$0")
source "$here/session.sh"

session_begin
session_run "PCISHIM > NUL" \
    "QCLIENT key 4800 key 2d78 keysleft > STORED.TXT" \
    "QCLIENT key 4800 key 2d78 > NUL" \
    "QUORVEL -i -i > INFO.TXT" \
    "QCLIENT keysleft > LEFT.TXT"
expect_line STORED.TXT "characters waiting: 3"
expect_line LEFT.TXT "characters waiting: 0"
expect_line INFO.TXT "Status:-"
finish
