# VBE information through the resident copy: 4F00h lists the table's modes with the
# configured video memory, 4F01h answers the added modes with patched information and
# refuses a card mode that the table does not hold; -o takes the card's 1024x768 modes
# out of the list and the lookup.
here=$(dirname "$0")
source "$here/session.sh"

session_begin
session_run "PCISHIM > NUL" \
    "QUORVEL -m16 > NUL" \
    "QCLIENT vbe info 122 info c122 info 12b info 126 info 101 > INFO.TXT" \
    "QUORVEL -o > NUL" \
    "QCLIENT vbe info 105 > NO_VESA.TXT"
expect_reading INFO.TXT vbe vbe.status 004F
expect_reading INFO.TXT vbe vbe.signature VESA
expect_reading INFO.TXT vbe vbe.memory 0100
expect_reading INFO.TXT vbe vbe.modes "0105 0117 0122 0123 0124 0125 0126 0127 0128 0129 012A 012B 012C 012D 012E 012F 0130 0131 FFFF"
expect_mode_info INFO.TXT 122 004F 640 200 8 640 63
expect_mode_info INFO.TXT c122 004F 640 200 8 640 63
expect_mode_info INFO.TXT 12b 004F 640 480 16 1280 26
expect_mode_info INFO.TXT 126 004F 320 200 8 320 63
expect_mode_info INFO.TXT 101 014F
expect_reading NO_VESA.TXT vbe vbe.modes "0122 0123 0124 0125 0126 0127 0128 0129 012A 012B 012C 012D 012E 012F 0130 0131 FFFF"
expect_mode_info NO_VESA.TXT 105 014F
finish
