#!/usr/bin/env bash
# A short session of the real DOS program in DOSBox, headless: the PCI BIOS stand-in
# that reports a Voodoo3 (DOSBox has neither), installing QUORVEL.COM, its mode list,
# a game-like client setting mode 0x122 (640x200, 8 bits) and reading back what was
# programmed, the status, and unloading. Builds the programs first when they are not
# there. Argument: the build folder (default build/).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
[ -f "$build/dos/QUORVEL.COM" ] && [ -f "$build/dos/QCLIENT.COM" ] || bash "$here/scripts/build.sh"

export DOS_BUILD=$build/dos DOSBOX_WORK=$build/demo-dosbox
source "$here/tests/dosbox/session.sh"

show() {
    printf '\n--- C:\\> %s\n' "$1"
    tr -d '\r' < "$drive/$2"
}

session_begin
session_run "PCISHIM > SHIM.TXT" \
    "QUORVEL > INSTALL.TXT" \
    "QUORVEL -l < KEYS.TXT > LIST.TXT" \
    "QCLIENT set 4122 vga int10 4f06 1 0 0 > CLIENT.TXT" \
    "QUORVEL > STATUS.TXT" \
    "QUORVEL -u > UNLOAD.TXT"
echo "DOSBox session (the files are in $drive):"
show "PCISHIM" SHIM.TXT
show "QUORVEL" INSTALL.TXT
show "QUORVEL -l   (keys from KEYS.TXT)" LIST.TXT
show "QCLIENT set 4122 vga int10 4f06 1 0 0   (mode 0x122, the VGA registers, scan line)" CLIENT.TXT
show "QUORVEL" STATUS.TXT
show "QUORVEL -u" UNLOAD.TXT
