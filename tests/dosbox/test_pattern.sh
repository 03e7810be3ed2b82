# QVTUNE /T on DOS with the card fixture, keys from redirected input: each arrow moves
# the picture a character or a line (to the next setting that does) and Enter prints
# the QUORVEL lines of everything that differs from a fresh copy, for AUTOEXEC.BAT, a step that would move nothing
# beeps, the delay keys (1 ! 2 @ and F1 to F4) step the delays, M moves the mode on
# screen alone and Enter then prints its QUORVEL -# line too, Esc puts the settings
# back, PgUp/PgDn go through the modes, every mode of the pattern (8 and 16 bits
# through the VBE window, 12h, 13h, text) is drawn and left for the text screen;
# without a resident copy, with the service off, for one of the card's own modes or a
# mode not in the list, nothing runs; + and - change the width of the mode on screen
# or of every mode, and a later QVTUNE reads the changed record back from the resident
# copy. Each output is what the simulator's pattern command prints for the same keys.
here=$(dirname "$0")
source "$here/session.sh"
source "$here/expected.sh"
: "${QUORVEL_SIM:?the simulator, for the output the host build gives}"

# What "pattern MODE KEYS..." prints in the simulator after a plain installation,
# without its result line.
sim_pattern() { printf 'run\npattern %s\n' "$*" | "$QUORVEL_SIM" | sed '1,/^run exit=/d;$d'; }

keys() { printf "$1" > "$drive/$2"; }

session_begin
keys '\0M\0M\0M\0H\0H\r' MOVE.KEY
keys '\0K1\033' ESCAPE.KEY
keys '\0K\0K\0K\0K\0K\0K\0K\0K\0K\0K\0K\0K\0K\0K\0K\0K\0K\0K\0K\0K2@@\r' EDGE.KEY
keys '\0I\0Q\0Q\r' PAGES.KEY
keys '\r' ENTER.KEY
keys 'm\0K\0H\r' MODE.KEY
keys '\0;\0;\0=\0<\r' FKEYS.KEY
keys 'm-----\r' NARROW.KEY
keys '++\r' WIDER.KEY
keys 'm\0K\0M\r' READ.KEY
session_run "PCISHIM > NUL" \
    "QVTUNE /T < ENTER.KEY > NONE.TXT" \
    "IF ERRORLEVEL 1 ECHO refused > NONE_RC.TXT" \
    "QUORVEL > NUL" \
    "QVTUNE /T < MOVE.KEY > MOVE.TXT" \
    "QUORVEL > MOVED.TXT" \
    "QVTUNE /T 123 < ESCAPE.KEY > ESCAPE.TXT" \
    "QUORVEL > KEPT.TXT" \
    "QVTUNE /T 13 < EDGE.KEY > EDGE.TXT" \
    "QVTUNE /T 12 < PAGES.KEY > PAGES.TXT" \
    "QVTUNE /T 3 < ENTER.KEY > TEXT.TXT" \
    "QCLIENT text > SCREEN.TXT" \
    "QVTUNE /T 150 < ENTER.KEY > BAD.TXT" \
    "IF ERRORLEVEL 2 ECHO bad > BAD_RC.TXT" \
    "QVTUNE /T 105 < ENTER.KEY > OWN.TXT" \
    "QUORVEL -u > NUL" \
    "QUORVEL > NUL" \
    "QVTUNE /T 12c < MODE.KEY > MODE.TXT" \
    "QVTUNE /T < FKEYS.KEY > FKEYS.TXT" \
    "QUORVEL -e > NUL" \
    "QVTUNE /T < ENTER.KEY > OFF.TXT" \
    "QUORVEL -u > NUL" \
    "QUORVEL > NUL" \
    "QVTUNE /T 122 < NARROW.KEY > NARROW.TXT" \
    "QVTUNE /T 122 < READ.KEY > READ.TXT" \
    "QVTUNE /T 12c < WIDER.KEY > WIDER.TXT" \
    "QVTUNE /T 12c < READ.KEY > READ2.TXT"
expect_line NONE.TXT "No resident QUORVEL found: run QUORVEL first."
expect_line NONE_RC.TXT "refused"
bells() { printf '\a%.0s' $(seq "$1"); }
# Right: -1, then -9 (a character each); the third would need -17 and beeps.
expect_line MOVE.TXT "$(bells 1)QUORVEL -x-9 -y2"
expect_text MOVE.TXT sim_pattern right right right up up enter
expect_text MOVED.TXT status_text center_x=-9 center_y=2
expect_text ESCAPE.TXT sim_pattern 123 left 1 esc
expect_text KEPT.TXT status_text center_x=-9 center_y=2
# From -9, four steps left reach 16 and the other sixteen beep; 2, @, and a second @
# that beeps.
expect_line EDGE.TXT "$(bells 17)QUORVEL -x16 -y2"
# PgUp from mode 12h goes to the list's last mode, then PgDn beeps at its end.
expect_line PAGES.TXT $'\a\aQUORVEL -x16 -y2'
expect_line TEXT.TXT "QUORVEL -x16 -y2"
expect_reading SCREEN.TXT text text.mode 03
expect_line BAD.TXT "QVTUNE: mode 150 is not one of QUORVEL's modes or 03h, 12h, 13h."
expect_line BAD_RC.TXT "bad"
expect_line OWN.TXT "QVTUNE: mode 105 is one of the card's own VESA modes, which QUORVEL passes on with the card's timing: the pattern places the picture of QUORVEL's own modes (QUORVEL -l) and of 03h, 12h, 13h."
expect_text MODE.TXT sim_pattern 12c m left up enter
expect_line MODE.TXT "QUORVEL -# 432 320 320 368 408 424 263 240 240 242 244 262 1 1 0 0 0 6816960 15780 6000"
# The 320x240 timing moved alone just before is part of the set-up Enter prints.
expect_line FKEYS.TXT "QUORVEL /11 /21 -# 432 320 320 368 408 424 263 240 240 242 244 262 1 1 0 0 0 6816960 15780 6000"
expect_line OFF.TXT "QVTUNE: the resident QUORVEL's video service is off (QUORVEL -e turned it off), so its modes are not offered. Run QUORVEL -e to turn it on."
# Five characters more on the 640x200 line, the clock up with them; the record as the
# resident copy then holds it, read back by the next QVTUNE.
narrow="QUORVEL -# 936 640 640 792 872 928 263 200 200 221 223 262 1 1 0 0 0 14770080 15780 6000"
expect_line NARROW.TXT "$narrow"
expect_text NARROW.TXT sim_pattern 122 m - - - - - enter
expect_line READ.TXT "$narrow"
# Every mode two characters wider, 640x200 included.
expect_line WIDER.TXT "QUORVEL -# 920 640 640 784 864 912 263 200 200 221 223 262 1 1 0 0 0 14517600 15780 6000"
expect_line READ2.TXT "QUORVEL -# 416 320 320 352 392 408 263 240 240 241 243 262 1 1 0 0 0 6564480 15780 6000"
finish
