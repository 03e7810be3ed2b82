# A VESA program of the VBE 1.2 kind (NASM, tests/dosbox/vesalist.asm) that offers only
# the modes it finds in 4F00h's list, with DOSBox's VESA BIOS under the resident copy:
# without -n the list is Quorvel's own (the card's 1024x768 modes first, -o being on) and 101h is not in it; with -n the list ends with
# the standard numbers that stand for an added mode, and 101h, set by number, is the
# 640x480 interlaced mode 12Ah on its 15 kHz timing, every byte drawn where the program
# put it.
here=$(dirname "$0")
source "$here/session.sh"

session_begin
session_run "HOOK10 > NUL" "PCISHIM > NUL" "QUORVEL > NUL" \
    "VESALIST > OFF.TXT" \
    "QUORVEL -n > NUL" \
    "VESALIST > ON.TXT"

expect_line OFF.TXT "list: 0105 0117 0122 0123 0124 0125 0126 0127 0128 0129 012A 012B 012C 012D 012E 012F 0130 0131"
expect_line OFF.TXT "101h: not listed"
expect_line ON.TXT "list: 0105 0117 0122 0123 0124 0125 0126 0127 0128 0129 012A 012B 012C 012D 012E 012F 0130 0131 0101 010E 0111"
expect_line ON.TXT "101h: listed"
expect_line ON.TXT "info: 004F 640x480x8 pitch 640"
expect_line ON.TXT "set: 004F current 0101"
expect_line ON.TXT "drawn: 0 bytes differ"
expect_line ON.TXT "line: 640 bytes"
# The 640x480 interlaced timing, one field of 263 lines and 240 shown: not the BIOS's
# 525-line frame.
expect_line ON.TXT "crtc: 06=05 07=11 12=EF"
finish
