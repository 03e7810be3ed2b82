# User timings checked on DOS: with QUORVEL made for a PAL television (-rpal), a -#
# record of 60 Hz is refused by its size with its rates and the monitor's range, and
# so is QVTUNE's /A of a timing made for a generic 15 kHz monitor, while one QVTUNE
# makes for the resident copy's own monitor goes in; a record of 31 kHz without a monitor
# is taken with a warning. Each output is what the simulated PC prints for the same
# command lines.
here=$(dirname "$0")
source "$here/session.sh"
: "${QUORVEL_SIM:?the simulator, for the output the host build gives}"

record60="-# 864 640 640 728 808 856 263 240 240 241 243 262 1 1 0 1 0 13633920 15780 6000"
vga="-# 800 640 648 656 752 792 525 480 488 490 492 517 1 1 0 0 0 25175816 31469 5994"

# What the runs print on the simulated PC with DOSBox's 2 MB card, from the output of
# the last run on, without the result lines.
sim_last() { printf '%s\n' "$@" | "$QUORVEL_SIM" --memory 2 | sed '1,/^run exit=/d' | grep -v '^\(run\|qvtune\) exit='; }
pal_refusal() { sim_last "run -rpal" "run $record60"; }
qvtune_refusal() { sim_last "run -rpal" "qvtune 320 240 /M:generic_15 /A"; }
warning() { sim_last "run -u" "run $vga"; }

session_begin
session_run "PCISHIM > NUL" \
    "QUORVEL -rpal > NUL" \
    "QUORVEL $record60 > PAL.TXT" \
    "QVTUNE 320 240 /M:generic_15 /A > QVTUNE.TXT" \
    "QVTUNE 320 240 /A > OWN.TXT" \
    "QUORVEL -u > NUL" \
    "QUORVEL $vga > VGA.TXT"
expect_text PAL.TXT pal_refusal
expect_line PAL.TXT "Invalid -# record 640x480: line rate 15778.4 Hz, field rate 59.88 Hz, outside the monitor's 15625.0-15625.0 Hz and 50.00-50.00 Hz (0.5% either way)"
expect_text QVTUNE.TXT qvtune_refusal
expect_line QVTUNE.TXT "The resident QUORVEL takes no 320x240: line rate 15659.0 Hz, frame rate 60.00 Hz, outside the monitor's 15625.0-15625.0 Hz and 50.00-50.00 Hz (0.5% either way). Nothing was added."
expect_line OWN.TXT "QVTUNE judges against pal, the monitor of the resident QUORVEL (its -r)."
expect_line OWN.TXT "Added to the resident QUORVEL as modes 12ch (8 bits per pixel) and 12dh (16 bits per pixel)."
expect_text VGA.TXT warning
expect_line VGA.TXT "Warning: 640x480 taken with a line rate of 31469.8 Hz, outside 15-17 kHz"

# Words that are no number of their field, each named with the record's size.
wrapped="-# 864 640 640 728 808 856 66400 240 240 241 243 262 1 1 0 1 0 13633920 15780 6000"
letters="-# 864 640 640 728 808 856 263 240 240 241 243 262 1 1 0 1 0 abc 15780 6000"
long_clock="-# 864 640 640 728 808 856 263 240 240 241 243 262 1 1 0 1 0 4294967960 15780 6000"
session_begin
session_run "PCISHIM > NUL" "QUORVEL > NUL" \
    "QUORVEL $wrapped > WRAPPED.TXT" "QUORVEL $letters > LETTERS.TXT" \
    "QUORVEL $long_clock > LONG.TXT"
expect_line WRAPPED.TXT 'Invalid -# record 640x480: VTotal "66400" does not fit its field (-32768 to 32767)'
expect_line LETTERS.TXT 'Invalid -# record 640x480: DotClockHZ "abc" is not a number'
expect_line LONG.TXT 'Invalid -# record 640x480: DotClockHZ "4294967960" does not fit its field (-2147483648 to 2147483647)'
finish
