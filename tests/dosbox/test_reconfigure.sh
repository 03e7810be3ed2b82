# Reconfiguring the resident copy in place: -x4 moves the picture, -e switches the
# service off (VBE calls then reach the card's BIOS untouched) and on again, a user
# timing record adds a pair of modes that -l shows at once and that a later run and
# the VBE mode information still find in the resident copy; a record with a clock the
# card cannot make is refused by its size and leaves the table as it was.
here=$(dirname "$0")
source "$here/session.sh"
source "$here/expected.sh"

record="-# 912 720 720 760 840 904 263 240 240 241 243 262 1 1 0 0 0 14390000 15780 6000"
extra=("132 720 240 8 15780 6000" "133 720 240 16 15780 6000")
bad_clock="-# 864 640 640 728 808 856 263 240 240 241 243 262 1 1 0 1 0 99999999999 15780 6000"
list_with_record() { mode_list_text "${extra[@]}"; status_text center_x=4; }
refused_record() {
    echo "Invalid -# record 640x480: DotClockHZ \"99999999999\" does not fit its field (-2147483648 to 2147483647)"
    status_text center_x=4
}

session_begin
session_run "PCISHIM > NUL" \
    "QUORVEL > NUL" \
    "QUORVEL -x4 > MOVED.TXT" \
    "QUORVEL -e > OFF.TXT" \
    "QCLIENT vbe > VBE_OFF.TXT" \
    "QUORVEL -e > ON.TXT" \
    "QCLIENT vbe > VBE_ON.TXT" \
    "QUORVEL $record -l < KEYS.TXT > RECORD.TXT" \
    "QUORVEL $bad_clock > REFUSED.TXT" \
    "QUORVEL -l < KEYS.TXT > LATER.TXT" \
    "QCLIENT info 132 info 133 > INFO.TXT"
expect_text MOVED.TXT status_text center_x=4
expect_text OFF.TXT status_text center_x=4 enabled=off
expect_text ON.TXT status_text center_x=4
expect_reading VBE_OFF.TXT vbe vbe.status 004F
expect_reading VBE_OFF.TXT vbe vbe.signature VESA
expect_reading VBE_OFF.TXT vbe vbe.memory 0020
expect_no_line VBE_OFF.TXT "^vbe.modes=.* 0122"
expect_reading VBE_ON.TXT vbe vbe.modes "0105 0117 0122 0123 0124 0125 0126 0127 0128 0129 012A 012B 012C 012D 012E 012F 0130 0131 FFFF"
expect_text RECORD.TXT list_with_record
expect_text REFUSED.TXT refused_record
expect_text LATER.TXT list_with_record
expect_mode_info INFO.TXT 132 004F 720 240 8 720 11
expect_mode_info INFO.TXT 133 004F 720 240 16 1440 5
finish
