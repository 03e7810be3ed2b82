# Setting added VBE modes through the resident copy. 4F02h BX=4122h sets DOSBox's
# 640x480x8 mode (4101h) underneath and leaves the CRTC with the 640x200 timing whose
# blanking the VBE sequence re-derives (CRTC 02h = 60h, not the table's 50h), negative
# syncs and the programmable clock; the scan line functions answer from the mode set;
# 4F07h BL=80h returns after a vertical retrace has begun; a mode the table does not
# offer is refused without reaching the BIOS, an original VESA mode is not re-timed.
here=$(dirname "$0")
source "$here/session.sh"

session_begin
session_run "HOOK10 > NUL" "PCISHIM > NUL" "QUORVEL > NUL" \
    "QCLIENT $(client_layout) clearlog set 4122 vga int10 4f06 1 0 0 log retrace > SET.TXT" \
    "QCLIENT set 123 int10 4f06 1 0 0 > SET16.TXT" \
    "QCLIENT set 3 clearlog set 101 log vga > REFUSED.TXT" \
    "QCLIENT set 105 vga int10 4f06 1 0 0 > ORIGINAL.TXT"

expect_vbe_set SET.TXT 4122 004F 4101 4122
# The 640x200 timing: HTotal 896, HDispEnd 640, HSyncStart 768 (also the blanking start),
# HSyncEnd 848, HBlankEnd 888; VTotal 263, VDispEnd 200 (also the blanking start),
# VSyncStart 221, VSyncEnd 223, VBlankEnd 262. The protection bit is set again.
expect_crtc SET.TXT 1 00=6b 01=4f 02=60 03=8f 04=60 05=8a 06=05 07=01/ef 09=00/a0 \
    10=dd 11=8f/8f 12=c7 15=c8 16=06
misc=$(register_value SET.TXT misc)
(( (16#$misc & 0xcc) == 0xcc )) || fail "misc output is $misc: expected negative syncs and clock select 3"
expect_line SET.TXT "int 10h ax=4f06 bx=1 cx=0 dx=0: ax=4f bx=280 cx=280 dx=ccc"
expect_line SET.TXT "hook got ax=4f01 bx=4122 cx=101 on video slot 1"
expect_line SET.TXT "hook got ax=4f02 bx=4101 cx=0 on video slot 1"
expect_line SET.TXT "4f07 80: in retrace on return 8 of 8 times"
expect_vbe_set SET16.TXT 123 004F 0111 0123
expect_line SET16.TXT "int 10h ax=4f06 bx=1 cx=0 dx=0: ax=4f bx=500 cx=280 dx=666"
expect_vbe_set REFUSED.TXT 101 014F 0101 0003
expect_no_line REFUSED.TXT "^hook got ax=4f02"
expect_vbe_set ORIGINAL.TXT 105 004F 0105 0105
expect_line ORIGINAL.TXT "int 10h ax=4f06 bx=1 cx=0 dx=0: ax=4f bx=400 cx=400 dx=800"
[ "$(crtc_values ORIGINAL.TXT 1 | cut -d' ' -f1-2)" != "6B 4F" ] || fail "ORIGINAL.TXT: mode 105h has the 640x200 timing"
finish
