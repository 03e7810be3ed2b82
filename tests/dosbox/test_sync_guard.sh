# The sync guard in DOSBox, with its VGA BIOS and its timer: a program that writes the
# BIOS's own 31.5 kHz mode 13h back by port after the Mode X wait has its syncs held
# off from the next look on (at most 19 ticks), at every tick after it, with the
# registers as the program wrote them but CRTC 17h bit 7; the next mode set lets them
# run, and with the guard off nothing is held. DOSBox has no card behind the clock
# select of the 15 kHz timings, so only the BIOS's fixed clock is judged here.
here=$(dirname "$0")
source "$here/session.sh"

session_begin
session_run "PCISHIM > NUL" "QUORVEL -g > NUL" \
    "QCLIENT set 13 ticks 8 bios13 syncticks 30 vga set 3 syncticks 14 vga > GUARD.TXT" \
    "QUORVEL -g > NUL" "QCLIENT set 13 ticks 8 bios13 syncticks 30 vga > OFF.TXT"
first=$(reading GUARD.TXT "syncticks 30" syncs.first_held)
(( first >= 1 && first <= 19 )) || fail "GUARD.TXT: first held tick ${first:-(none)}, expected 1 to 19"
expect_reading GUARD.TXT "syncticks 30" syncs.running_after 0
expect_crtc GUARD.TXT 1 00=5f 06=bf 07=1f 17=23
expect_reading GUARD.TXT "syncticks 14" syncs.first_held 0
expect_crtc GUARD.TXT 2 17=a3
expect_reading OFF.TXT "syncticks 30" syncs.first_held 0
expect_crtc OFF.TXT 1 00=5f 17=a3
finish
