#!/usr/bin/env bash
# A short session of the real DOS program in DOSBox, headless: the PCI BIOS stand-in
# that reports a Voodoo3 (DOSBox has neither), installing QUORVEL.COM, its mode list,
# a game-like client setting mode 0x122 (640x200, 8 bits) and reading back what was
# programmed, QVTUNE making a timing, the status, and unloading; each step says in a
# line what it shows. Builds the programs first when they are not there. Argument: the
# build folder (default build/).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
[ -f "$build/dos/QUORVEL.COM" ] && [ -f "$build/dos/QCLIENT.COM" ] || bash "$here/scripts/build.sh"

export DOS_BUILD=$build/dos DOSBOX_WORK=$build/demo-dosbox
source "$here/tests/dosbox/session.sh"

show() {
    printf '\n== %s\n   C:\\> %s\n' "$1" "$2"
    tr -d '\r' < "$drive/$3" | sed 's/^/   /'
}

session_begin
session_run "PCISHIM > SHIM.TXT" \
    "QUORVEL > INSTALL.TXT" \
    "QUORVEL -l < KEYS.TXT > LIST.TXT" \
    "QCLIENT set 4122 vga int10 4f06 1 0 0 > CLIENT.TXT" \
    "QVTUNE 320 240 > QVTUNE.TXT" \
    "QUORVEL > STATUS.TXT" \
    "QUORVEL -u > UNLOAD.TXT"
echo "(the DOSBox session's files are in $drive)"
show "The PCI BIOS stand-in reports a Voodoo3 at an unused I/O base:" "PCISHIM" SHIM.TXT
show "QUORVEL.COM installs under DOS and prints its status:" "QUORVEL" INSTALL.TXT
show "Its mode list, a key after each mode (the keys come from KEYS.TXT):" "QUORVEL -l" LIST.TXT
show "A game-like client sets mode 122h through the VESA BIOS and reads back the VGA registers and the scan line:" \
    "QCLIENT set 4122 vga int10 4f06 1 0 0" CLIENT.TXT
show "QVTUNE.COM makes a 320x240 timing on DOS, with the x87, as the simulator does:" "QVTUNE 320 240" QVTUNE.TXT
show "A second run of QUORVEL finds the resident copy and shows its status:" "QUORVEL" STATUS.TXT
show "QUORVEL -u unloads it:" "QUORVEL -u" UNLOAD.TXT
