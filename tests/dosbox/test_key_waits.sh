# A key without a character (a cursor or function key) reaches a program as two
# characters, a 0 and its scan code: each wait of the reports takes the whole key
# press, so two -i reports on the console take the cursor key and the "x" after it,
# and nothing is left for the next program. With the output in a file the reports
# wait for no key: they end on their own and leave the keys for the next program.
here=$(dirname "$0")
source "$here/session.sh"

session_begin
session_run "PCISHIM > NUL" \
    "QCLIENT key 4800 key 2d78 keysleft > STORED.TXT" \
    "QCLIENT key 4800 key 2d78 > NUL" \
    "QUORVEL -i -i" \
    "QCLIENT keysleft > LEFT.TXT" \
    "QCLIENT key 4800 key 2d78 > NUL" \
    "QUORVEL -l -i > LIST.TXT" \
    "QCLIENT keysleft > KEPT.TXT"
expect_line STORED.TXT "characters waiting: 3"
expect_line LEFT.TXT "characters waiting: 0"
expect_line LIST.TXT "original VESA mode 105 [1024 x 768]"
expect_line LIST.TXT "Last ModeX Mode Information"
expect_line KEPT.TXT "characters waiting: 3"
finish
