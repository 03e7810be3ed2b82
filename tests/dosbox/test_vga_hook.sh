# The standard VGA modes through the resident copy, read back through the ports: mode
# 03h gets the 80-column re-timing on the fixed 14.161 MHz clock and the ROM 8x8 font
# (the BIOS below receives 1102h after the mode set), 00h the 40-column one, 04h and
# 12h their graphics timings (12h interlaced, so its line offset doubles); mode 13h gets
# its 640x200 timing at the set, and after the wait the re-timing from the captured
# registers, which -i then reports as the BIOS set them; so does the 320x240 Mode X
# written over it, which gets the 640x240 timing; -w0 re-times mode 13h at once as
# well; -d on a system without DBCS lead bytes and -v leave mode 03h to the plain
# re-timing and to the BIOS alone.
here=$(dirname "$0")
source "$here/session.sh"
source "$here/expected.sh"

captured() {
    modex_text 640 200 800 640 640 672 768 784 449 400 406 412 414 441 0 0 25175000 31468 7008
    status_text
}
captured_320x240() {
    modex_text 640 240 800 640 640 672 768 784 527 480 487 490 492 518 0 0 25175000 31468 5971
    status_text
}

session_begin
session_run "HOOK10 > NUL" "PCISHIM > NUL" "QUORVEL > NUL" \
    "QCLIENT $(client_layout) clearlog set 3 vga font log > M3.TXT" \
    "QCLIENT set 0 vga set 4 vga set 12 vga > OTHERS.TXT" \
    "QCLIENT set 13 vga ticks 8 vga > M13.TXT" \
    "QUORVEL -i < KEYS.TXT > MODEX.TXT" \
    "QCLIENT set 13 modex ticks 8 vga > MX.TXT" \
    "QUORVEL -i < KEYS.TXT > MXINFO.TXT" \
    "QUORVEL -w0 > NUL" \
    "QCLIENT set 13 vga > M13NOW.TXT" \
    "QUORVEL -w5 -d > NUL" \
    "QCLIENT set 3 vga font > M3DBCS.TXT" \
    "QUORVEL -d -v > NUL" \
    "QCLIENT set 3 vga > M3OFF.TXT"

text80="00=6b 01=4f 02=50 03=8f 04=60 05=8a 06=05 07=01/ef 09=07/bf 10=dd 11=8f/8f 12=c7 15=c8 16=06"
expect_reading M3.TXT "set 3" set.ax 0003
expect_reading M3.TXT "set 3" set.bx 1234
expect_crtc M3.TXT 1 $text80
misc=$(register_value M3.TXT misc)
seq=$(register_value M3.TXT seq01)
(( (16#$misc & 0xcc) == 0xc4 )) || fail "mode 3: misc output $misc, expected clock select 1 and negative syncs"
(( (16#$seq & 0x09) == 0x09 )) || fail "mode 3: sequencer 01h $seq, expected the halved clock and 8-dot characters"
expect_line M3.TXT "font: 0 rows differ from the ROM 8x8 set"
expect_line M3.TXT "hook got ax=3 bx=1234 cx=0 on video slot 1"
expect_line M3.TXT "hook got ax=1102 bx=0 cx=0 on video slot 1"

expect_crtc OTHERS.TXT 1 00=31 01=27 02=28 03=95 04=2d 05=92 06=05 09=07/1f 10=dd 12=c7 15=c8 16=06
expect_crtc OTHERS.TXT 2 00=31 01=27 02=28 03=95 04=2d 05=92 06=05 09=01/9f 10=dd 12=c7 15=c8 16=06
expect_crtc OTHERS.TXT 3 00=67 01=4f 02=50 03=8b 04=5b 05=85 06=05 07=01/ef 09=00/9f 10=f1 \
    11=83/8f 12=ef 13=50 15=f0 16=06

retimed13="00=6b 01=4f 02=50 03=8f 04=60 05=8a 06=05 09=00/9f 10=dd 12=c7 15=c8 16=06"
expect_crtc M13.TXT 1 $retimed13
expect_crtc M13.TXT 2 $retimed13
expect_text MODEX.TXT captured
expect_text MXINFO.TXT captured_320x240
expect_crtc MX.TXT 1 00=67 01=4f 06=05 12=ef
expect_crtc M13NOW.TXT 1 00=6b 01=4f 02=50 06=05 09=00/9f 10=dd 12=c7

expect_crtc M3DBCS.TXT 1 $text80
expect_line M3DBCS.TXT "font: 0 rows differ from the ROM 8x8 set"
expect_crtc M3OFF.TXT 1 00=5f 01=4f 02=50
finish
