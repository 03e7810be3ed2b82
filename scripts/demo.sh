#!/usr/bin/env bash
# Builds everything and shows the simulated PC at work: the pixel clock for the
# 640x200 arcade timing, the card's BIOS setting text mode 3, what the monitor then
# receives, and the registers behind it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/build.sh"
"$here/build/quorvel-sim" <<'COMMANDS'
# The clock the 640x200 arcade timing asks for, as the card's synthesiser makes it.
pll 14138880
# Text mode 3 set by the card's BIOS, as a program sets it.
int10 AX=0003
monitor
regs
COMMANDS
