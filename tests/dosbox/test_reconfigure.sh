# Reconfiguring the resident copy in place: -x4 moves the picture, -e switches the
# service off (VBE calls then reach the card's BIOS untouched) and on again, a user
# timing record adds a pair of modes that -l shows at once and that a later run and
# the VBE mode information still find in the resident copy.
here=$(dirname "$0")
source "$here/session.sh"
source "$here/expected.sh"

record="-# 912 720 720 760 840 904 263 240 240 241 243 262 1 1 0 0 0 14390000 15780 6000"
extra=("132 720 240 8 15780 6000" "133 720 240 16 15780 6000")
list_with_record() { mode_list_text "${extra[@]}"; status_text cx=4; }

session_begin
session_run "PCISHIM > NUL" \
    "QUORVEL > NUL" \
    "QUORVEL -x4 > MOVED.TXT" \
    "QUORVEL -e > OFF.TXT" \
    "QCLIENT vbeinfo > VBE_OFF.TXT" \
    "QUORVEL -e > ON.TXT" \
    "QCLIENT vbeinfo > VBE_ON.TXT" \
    "QUORVEL $record -l < KEYS.TXT > RECORD.TXT" \
    "QUORVEL -l < KEYS.TXT > LATER.TXT" \
    "QCLIENT modeinfo 132 modeinfo 133 > INFO.TXT"
expect_text MOVED.TXT status_text cx=4
expect_text OFF.TXT status_text cx=4 enabled=off
expect_text ON.TXT status_text cx=4
expect_line VBE_OFF.TXT "4f00 ax=4f signature=VESA total memory=20"
expect_no_line VBE_OFF.TXT "^modes.* 122"
expect_line VBE_ON.TXT "modes 105 117 122 123 124 125 126 127 128 129 12a 12b 12c 12d 12e 12f 130 131"
expect_text RECORD.TXT list_with_record
expect_text LATER.TXT list_with_record
expect_line INFO.TXT "4f01 132 ax=4f size 720x240 bpp 8 bytes per line 720 pages 11"
expect_line INFO.TXT "4f01 133 ax=4f size 720x240 bpp 16 bytes per line 1440 pages 5"
finish
