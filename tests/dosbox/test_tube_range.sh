# Nothing outside a declared monitor's range on DOS: with QUORVEL -rpal the card's own
# 1024x768 modes leave the mode list and come back with -o; the text screens that -e,
# -v and -u leave hold the CRTC values of the monitor's re-timed text mode 3 (for pal
# and generic_15); a later -r withholds a user timing it cannot take; with true
# interlace a record of 1,025-line fields is refused.
here=$(dirname "$0")
source "$here/session.sh"

record512="-# 664 512 512 560 608 656 262 224 224 234 236 261 1 1 0 0 0 10454400 15745 6009"
long_fields="-# 864 640 640 728 808 856 1025 232 232 241 243 1024 1 1 0 1 0 13633920 15780 1538"
kept="The screen keeps its 15 kHz timing until the next mode set, which gets the card's own timing."

session_begin
session_run "PCISHIM > NUL" \
    "QUORVEL -rpal > NUL" \
    "QCLIENT vbe info 105 set 4117 > WITHHELD.TXT" \
    "QUORVEL -o > NUL" \
    "QCLIENT vbe > OFFERED.TXT"
expect_no_line WITHHELD.TXT "^vbe.modes=.*0105"
expect_no_line WITHHELD.TXT "^vbe.modes=.*0117"
expect_reading WITHHELD.TXT "info 105" info.status 014F
expect_reading WITHHELD.TXT "set 4117" set.ax 014F
expect_reading OFFERED.TXT vbe vbe.modes "0105 0117 0122 0123 0124 0125 0126 0127 0128 0129 012A 012B 012C 012D 012E 012F 0130 0131 FFFF"

for monitor in pal generic_15; do
    session_begin
    session_run "PCISHIM > NUL" \
        "QUORVEL -r$monitor > NUL" "QCLIENT vga > TEXT.TXT" \
        "QUORVEL -e > E.TXT" "QCLIENT vga > TEXT_E.TXT" "QUORVEL -e > NUL" \
        "QUORVEL -v > V.TXT" "QCLIENT vga > TEXT_V.TXT" "QUORVEL -v > NUL" \
        "QUORVEL -u > U.TXT" "QCLIENT vga > TEXT_U.TXT"
    for run in E V U; do
        expect_line $run.TXT "$kept"
        expect_same TEXT.TXT TEXT_$run.TXT
    done
done

session_begin
session_run "PCISHIM > NUL" \
    "QUORVEL $record512 > NUL" "QUORVEL -rpal > PAL.TXT" "QCLIENT vbe > PAL_VBE.TXT" \
    "QUORVEL -t $long_fields > FIELDS.TXT"
expect_line PAL.TXT "User timing 512x224 withheld: line rate 15743.6 Hz, frame rate 60.09 Hz, outside the monitor's 15625.0-15625.0 Hz and 50.00-50.00 Hz (0.5% either way)"
expect_no_line PAL_VBE.TXT "^vbe.modes=.*0132"
expect_line FIELDS.TXT "Invalid -# record 640x464: with true interlace the CRTC counts frames (twice the field and one line) of at most 2049 lines"
finish
