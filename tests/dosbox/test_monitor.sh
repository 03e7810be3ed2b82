# The monitor option on DOS: QUORVEL -rpal makes every built-in size for a PAL
# television with the generator, on DOSBox's x87 exactly as the host build makes them
# (the mode list and the status are what the simulated PC prints for the same command
# line); a later run keeps the monitor, and a monitor of 224 to 240 lines drops the
# sizes it cannot take, saying so. A game's 640x240 mode then gets the PAL timing in
# the CRTC: HTotal 792 (CRTC 00h 5Eh), 312 lines (06h 36h with bit 8 in 07h).
here=$(dirname "$0")
source "$here/session.sh"
: "${QUORVEL_SIM:?the simulator, for the output the host build gives}"

narrow=15625-15750,49.50-65.00,2.000,4.700,8.000,0.064,0.192,1.024,0,0,224,240,0,0

# What "run WORDS..." prints on the simulated PC with DOSBox's 2 MB card, without the
# result line of the run.
sim_run() { printf '%s\n' "$@" | "$QUORVEL_SIM" --memory 2 | grep -v '^run exit='; }
pal_list() { sim_run "run -rpal -l"; }
narrow_run() { sim_run "run -rpal -x2" "run -r$narrow"; }
kept() { sim_run "run -rpal" "run -x2" | sed '1,/monitor = pal/d'; }

session_begin
session_run "PCISHIM > NUL" \
    "QUORVEL -rpal -l < KEYS.TXT > PAL.TXT" \
    "QCLIENT set 4128 vga > SET.TXT" \
    "QUORVEL -x2 > KEPT.TXT" \
    "QUORVEL -r$narrow > NARROW.TXT"
expect_text PAL.TXT pal_list
expect_line PAL.TXT "Modes made for the monitor pal"
expect_line PAL.TXT "Horz HZ...... 15599"
expect_line PAL.TXT "Vert HZ...... 4999"
expect_vbe_set SET.TXT 4128 004F 4101 4128
expect_crtc SET.TXT 1 00=5e 01=4f 06=36 07=01/01 12=ef
expect_text KEPT.TXT kept
expect_line KEPT.TXT $'\t monitor = pal'
sim_narrow() { narrow_run | sed '1,/monitor = pal/d'; }
expect_text NARROW.TXT sim_narrow
expect_line NARROW.TXT $'\t monitor = 15625.00-15750.00 Hz, 49.50-65.00 Hz'
finish
