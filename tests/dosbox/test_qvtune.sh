# QVTUNE.COM on DOS: its usage and preset list, bad input refused with exit code 2,
# /A refused with exit code 1 while no QUORVEL is resident and taken once one is (the
# locator record before the real image's INT 10h entry leads to its block); each
# output is what the same command prints on the simulated PC, where the same code
# runs on the host. The 320x240 it adds is what the real QUORVEL.COM then programs
# when a game sets mode 12Ch, and what its mode list shows. The command line: no words
# show the usage, an unknown option is named, an unknown preset points to /L, WxH is
# one word, a frame rate it cannot make is explained, /P refuses a height without
# progressive lines, a modeline on the command line and a file of them with /A (a bad
# line named by its number) are read and checked by DOS's own file calls.
here=$(dirname "$0")
source "$here/session.sh"
: "${QUORVEL_SIM:?the simulator, for the output the host build gives}"

# What "qvtune WORDS..." prints in the simulator, without its result line.
sim_qvtune() { echo "qvtune $*" | "$QUORVEL_SIM" | sed '$d'; }

# The same in the simulator with the folder of DOS's drive as the current one, after a
# plain installation, for the files QVTUNE reads there.
sim_in_drive() { (cd "$drive" && printf 'run\nqvtune %s\n' "$*" | "$QUORVEL_SIM" | sed '1,/^run exit=/d;$d'); }

session_begin
printf 'Modeline "320x240" 6.639840 320 336 368 424 240 242 245 261 -hsync -vsync\r\n# a 512x224\r\n10.454736 512 560 608 664 224 234 236 262\r\n' > "$drive/MODES.TXT"
printf '6.639840 320 336 368 424 240 242 245 261\r\n6.639840 320 336\r\n' > "$drive/BADMODES.TXT"
session_run "PCISHIM > NUL" \
    "QVTUNE > BARE.TXT" \
    "QVTUNE 320 240 /X > UNKNOWN.TXT" \
    "QVTUNE 320 240 /M:pall > PALL.TXT" \
    "QVTUNE 320x240 > PAIR.TXT" \
    "QVTUNE 320 240 120 > RATE.TXT" \
    "QVTUNE 640 480 /P > PROG.TXT" \
    "IF ERRORLEVEL 1 ECHO refused > PROG_RC.TXT" \
    "QVTUNE Modeline \"320x240\" 6.639840 320 336 368 424 240 242 245 261 -hsync -vsync > MLINE.TXT" \
    "QVTUNE /? > USAGE.TXT" \
    "QVTUNE /l > LIST.TXT" \
    "QVTUNE 320 240 /A > NONE.TXT" \
    "IF ERRORLEVEL 1 ECHO refused > NONE_RC.TXT" \
    "QVTUNE 0 240 > ZERO.TXT" \
    "IF ERRORLEVEL 2 ECHO bad > ZERO_RC.TXT" \
    "QVTUNE 320 240 /M:nosuch > PRESET.TXT" \
    "IF ERRORLEVEL 2 ECHO bad > PRES_RC.TXT" \
    "QUORVEL > NUL" \
    "QVTUNE 320 240 /A > ADD.TXT" \
    "IF NOT ERRORLEVEL 1 ECHO found > ADD_RC.TXT" \
    "QVTUNE 640 480 /M:ntsc > NTSC.TXT" \
    "QCLIENT set 412c vga > SET.TXT" \
    "QUORVEL -l < KEYS.TXT > LIST2.TXT" \
    "QVTUNE /F:BADMODES.TXT /A > BADFILE.TXT" \
    "IF ERRORLEVEL 2 ECHO bad > BADF_RC.TXT" \
    "QUORVEL -u > NUL" \
    "QUORVEL > NUL" \
    "QVTUNE /F:MODES.TXT /A > FILE.TXT"
expect_text USAGE.TXT sim_qvtune "/?"
expect_text LIST.TXT sim_qvtune "/l"
expect_text NONE.TXT sim_qvtune 320 240 /A
expect_line NONE_RC.TXT "refused"
expect_text ZERO.TXT sim_qvtune 0 240
expect_line ZERO_RC.TXT "bad"
expect_text PRESET.TXT sim_qvtune 320 240 /M:nosuch
expect_line PRES_RC.TXT "bad"
expect_line ADD_RC.TXT "found"
# The x87 arithmetic of the generator and the frequencies on DOS, as on the host.
sim_added() { printf 'run\nqvtune 320 240 /A\n' | "$QUORVEL_SIM" | sed '1,/^run exit=/d;$d'; }
expect_text ADD.TXT sim_added
expect_text NTSC.TXT sim_qvtune 640 480 /M:ntsc
expect_vbe_set SET.TXT 412c 004F 4101 412C
# The generated 320x240 in the real QUORVEL's CRTC: HTotal 424, HDispEnd 320, both
# syncs 336 to 368 (the VBE sequence starts the blanking there) and HBlankEnd 416;
# VTotal 261, VDispEnd 240, VSyncStart 242, VSyncEnd 245, VBlankEnd 260.
expect_crtc SET.TXT 1 00=30 01=27 02=2a 03=94 04=2a 05=8e 06=03 07=01/ef 10=f2 11=85/8f 12=ef 15=f0 16=04
misc=$(register_value SET.TXT misc)
(( (16#$misc & 0xcc) == 0xcc )) || fail "misc output is $misc: expected negative syncs and clock select 3"
expect_line LIST2.TXT "Quorvel mode 12c [320 x 240 8]"
expect_line LIST2.TXT "Horz HZ...... 15658"
expect_line LIST2.TXT "Vert HZ...... 5999"
expect_text BARE.TXT sim_qvtune
expect_line UNKNOWN.TXT "QVTUNE: unknown option /X. QVTUNE /? shows the usage."
expect_text PALL.TXT sim_qvtune 320 240 /M:pall
expect_text PAIR.TXT sim_qvtune 320x240
expect_text RATE.TXT sim_qvtune 320 240 120
expect_line RATE.TXT "The frame rate is 60.58 Hz, not the 120.00 Hz asked for: generic_15 takes 49.50-65.00 Hz, and 240 lines with their blanking fit no faster frame at its highest line rate, 15750.0 Hz."
expect_text PROG.TXT sim_qvtune 640 480 /P
expect_line PROG_RC.TXT "refused"
expect_text MLINE.TXT sim_qvtune Modeline '"320x240"' 6.639840 320 336 368 424 240 242 245 261 -hsync -vsync
expect_text BADFILE.TXT sim_in_drive /F:BADMODES.TXT /A
expect_line BADFILE.TXT "QVTUNE: BADMODES.TXT line 2: a modeline is a clock in MHz and 8 numbers of pixels and lines."
expect_line BADF_RC.TXT "bad"
expect_text FILE.TXT sim_in_drive /F:MODES.TXT /A
expect_line FILE.TXT "Added to the resident QUORVEL as modes 132h (8 bits per pixel) and 133h (16 bits per pixel)."
finish
