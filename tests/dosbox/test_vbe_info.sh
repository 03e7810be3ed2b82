# VBE information through the resident copy: 4F00h lists the table's modes with the
# configured video memory, 4F01h answers the added modes with patched information and
# refuses a card mode that the table does not hold; -o takes the card's 1024x768 modes
# out of the list and the lookup.
here=$(dirname "$0")
source "$here/session.sh"

session_begin
session_run "PCISHIM > NUL" \
    "QUORVEL -m16 > NUL" \
    "QCLIENT vbeinfo modeinfo 122 modeinfo c122 modeinfo 12b modeinfo 126 modeinfo 101 > INFO.TXT" \
    "QUORVEL -o > NUL" \
    "QCLIENT vbeinfo modeinfo 105 > NO_VESA.TXT"
expect_line INFO.TXT "4f00 ax=4f signature=VESA total memory=100"
expect_line INFO.TXT "modes 105 117 122 123 124 125 126 127 128 129 12a 12b 12c 12d 12e 12f 130 131"
expect_line INFO.TXT "4f01 122 ax=4f size 640x200 bpp 8 bytes per line 640 pages 63"
expect_line INFO.TXT "4f01 c122 ax=4f size 640x200 bpp 8 bytes per line 640 pages 63"
expect_line INFO.TXT "4f01 12b ax=4f size 640x480 bpp 16 bytes per line 1280 pages 26"
expect_line INFO.TXT "4f01 126 ax=4f size 320x200 bpp 8 bytes per line 320 pages 63"
expect_line INFO.TXT "4f01 101 ax=14f buffer untouched"
expect_line NO_VESA.TXT "modes 122 123 124 125 126 127 128 129 12a 12b 12c 12d 12e 12f 130 131"
expect_line NO_VESA.TXT "4f01 105 ax=14f buffer untouched"
finish
