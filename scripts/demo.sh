#!/usr/bin/env bash
# Sets up what is missing, builds everything and shows the simulated PC at work: the pixel clock for the
# 640x200 arcade timing, the card's BIOS setting text mode 3, what the monitor then
# receives and the registers behind it; then QUORVEL.COM installed, an added mode and
# text mode re-timed for the 15 kHz monitor, and the resident copy unloaded.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"
"$here/build/quorvel-sim" <<'COMMANDS'
# The clock the 640x200 arcade timing asks for, as the card's synthesiser makes it.
pll 14138880
# Text mode 3 set by the card's BIOS, as a program sets it.
int10 AX=0003
monitor
regs
# Install the resident copy, set the added 640x200 mode and text mode 3 through it.
run
vbe-set 122
monitor
set-mode 3
monitor
run -u
COMMANDS
# The real DOS program in DOSBox: installed, its mode list, mode 0x122 set through a
# game-like client with what was programmed, the status, and unloaded.
bash "$here/scripts/demo_dosbox.sh" "$here/build"
