# QVTUNE.COM on DOS: its usage and preset list, bad input refused with exit code 2,
# /A refused with exit code 1 while no QUORVEL is resident and taken once one is (the
# locator record before the real image's INT 10h entry leads to its block); each
# output is what the same command prints on the simulated PC, where the same code
# runs on the host.
here=$(dirname "$0")
source "$here/session.sh"
: "${QUORVEL_SIM:?the simulator, for the output the host build gives}"

# What "qvtune WORDS..." prints in the simulator, without its result line.
sim_qvtune() { echo "qvtune $*" | "$QUORVEL_SIM" | sed '$d'; }

session_begin
session_run "PCISHIM > NUL" \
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
    "IF NOT ERRORLEVEL 1 ECHO found > ADD_RC.TXT"
expect_text USAGE.TXT sim_qvtune "/?"
expect_text LIST.TXT sim_qvtune "/l"
expect_text NONE.TXT sim_qvtune 320 240 /A
expect_line NONE_RC.TXT "refused"
expect_text ZERO.TXT sim_qvtune 0 240
expect_line ZERO_RC.TXT "bad"
expect_text PRESET.TXT sim_qvtune 320 240 /M:nosuch
expect_line PRES_RC.TXT "bad"
expect_line ADD_RC.TXT "found"
finish
