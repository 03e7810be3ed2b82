# QVTUNE /T on DOS with the card fixture, keys from redirected input: the arrows and
# the delay keys change the resident copy's settings a step each and Enter prints the
# line for AUTOEXEC.BAT, a step past a range beeps and changes nothing, Esc puts the
# settings back, PgUp/PgDn go through the modes, every mode of the pattern (8 and 16
# bits through the VBE window, 12h, 13h, text) is drawn and left for the text screen;
# without a resident copy, or for a mode not in the list, nothing runs. Each output is
# what the simulator's pattern command prints for the same keys.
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
    "IF ERRORLEVEL 2 ECHO bad > BAD_RC.TXT"
expect_line NONE.TXT "No resident QUORVEL found: run QUORVEL first."
expect_line NONE_RC.TXT "refused"
expect_line MOVE.TXT "QUORVEL -x-3 -y2"
expect_text MOVE.TXT sim_pattern right right right up up enter
expect_text MOVED.TXT status_text cx=-3 cy=2
expect_text ESCAPE.TXT sim_pattern 123 left 1 esc
expect_text KEPT.TXT status_text cx=-3 cy=2
# From -3, nineteen steps left reach 16 and the twentieth beeps; 2, @, and a second @
# that beeps.
expect_line EDGE.TXT $'\a\aQUORVEL -x16 -y2'
# PgUp from mode 12h goes to the list's last mode, then PgDn beeps at its end.
expect_line PAGES.TXT $'\a\aQUORVEL -x16 -y2'
expect_line TEXT.TXT "QUORVEL -x16 -y2"
expect_reading SCREEN.TXT text text.mode 03
expect_line BAD.TXT "QVTUNE: mode 150 is not one of QUORVEL's modes or 03h, 12h, 13h."
expect_line BAD_RC.TXT "bad"
finish
