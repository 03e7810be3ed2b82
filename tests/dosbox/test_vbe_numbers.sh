# Programs that set, save and restore modes through VBE alone, with DOSBox's VESA BIOS
# under the resident copy: 4F02h BX=0003h leaves a graphics mode for the re-timed text
# screen, BX bit 15 keeps the text in video memory as AH = 00h AL bit 7 does, both on
# the re-timed screen, a mode saved with 4F03h comes back
# on its 15 kHz timing after mode 13h, and the standard numbers 101h and 111h stand for
# the 640x480 interlaced modes only with -n. A 4F02h that the BIOS refuses leaves a
# Mode X countdown running; -e during one ends it, so the status report's text screen
# keeps its 16-line characters.
here=$(dirname "$0")
source "$here/session.sh"

# 1280x1024: its 16-bit mode 133h is the card's 11Ah underneath, which the BIOS
# refuses on DOSBox's 2 MB card.
large_timing="-# 1688 1280 1280 1328 1440 1680 1066 1024 1024 1025 1028 1065 1 1 0 0 0 108000000 63981 6002"

session_begin
session_run "HOOK10 > NUL" "PCISHIM > NUL" "QUORVEL > NUL" \
    "QCLIENT set 4122 vbeset 3 vga text > LEAVE.TXT" \
    "QCLIENT set 3 text set 83 vga vbeset 8003 vga vbeset 3 vbeset 8012 > KEEP.TXT" \
    "QCLIENT set 4122 restore 13 vga > RESTORE.TXT" \
    "QCLIENT info 101 set 4101 > OFF.TXT" \
    "QUORVEL -n > NUL" \
    "QCLIENT info 101 set 4101 info 111 set 4111 vga > ON.TXT" \
    "QUORVEL -w10 $large_timing > NUL" \
    "QCLIENT set 13 modex set 4133 ticks 14 vga > REFUSED.TXT" \
    "QUORVEL -i < KEYS.TXT > REFUSEDI.TXT" \
    "QUORVEL -w40 > NUL" \
    "QCLIENT set 13 > NUL" \
    "QUORVEL -e > NUL" \
    "QCLIENT ticks 3c vga > ENDED.TXT"

text80="00=6b 01=4f 06=05 09=07/1f 12=c7"
expect_reading LEAVE.TXT "vbeset 3" vbeset.ax 004F
expect_reading LEAVE.TXT "vbeset 3" vbeset.current 0003
expect_crtc LEAVE.TXT 1 $text80
expect_reading LEAVE.TXT text text.memory 1F51
expect_crtc KEEP.TXT 1 $text80
expect_reading KEEP.TXT "vbeset 8003" vbeset.ax 004F
expect_reading KEEP.TXT "vbeset 8003" vbeset.memory 1F51
expect_crtc KEEP.TXT 2 $text80
expect_reading KEEP.TXT "vbeset 3" vbeset.memory 0720
# 4F03h gives back the kept memory's bit 15, which the card's BIOS would drop.
expect_reading KEEP.TXT "vbeset 8003" vbeset.current 8003
expect_reading KEEP.TXT "vbeset 8012" vbeset.current 8012
expect_reading RESTORE.TXT "restore 13" restore.saved 4122
expect_reading RESTORE.TXT "restore 13" restore.ax 004F
expect_reading RESTORE.TXT "restore 13" restore.current 4122
expect_crtc RESTORE.TXT 1 00=6b 01=4f 06=05 12=c7
expect_mode_info OFF.TXT 101 014F
expect_vbe_set OFF.TXT 4101 014F 4101 4122
# 2 MB of video memory: 5 more pages of 640x480 at 8 bits per pixel, 2 at 16.
expect_mode_info ON.TXT 101 004F 640 480 8 640 5
expect_vbe_set ON.TXT 4101 004F 4101 4101
expect_mode_info ON.TXT 111 004F 640 480 16 1280 2
expect_vbe_set ON.TXT 4111 004F 4111 4111
expect_crtc ON.TXT 1 00=67 06=05 12=ef
# The refused 4F02h leaves the countdown of mode 13h running: the Mode X picture the
# program made of it is captured and re-timed.
expect_reading REFUSED.TXT "set 4133" set.ax 014F
expect_crtc REFUSED.TXT 1 00=67 01=4f 06=05 12=ef
expect_line REFUSEDI.TXT "Actual Height 240"
expect_line REFUSEDI.TXT "VTotal....... 527"
# The status report's mode 3, with the service off, is the BIOS's own: 16-line characters.
expect_crtc ENDED.TXT 1 09=0f/1f
finish
