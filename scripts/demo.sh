#!/usr/bin/env bash
# The demo: QUORVEL at work, first on the simulated PC, then as the real DOS program
# in DOSBox. Each step says in a line what it shows before the tool's output; the
# pictures it makes of what the monitor receives land in build/demo/. Setting up and
# building print only their log's end, and only when they fail.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=$here/build/demo
mkdir -p "$out"

# A preparation whose log goes to a file; on failure its last lines and the file.
quietly() {
    local what=$1 log=$out/$2; shift 2
    if ! "$@" > "$log" 2>&1; then
        echo "$what failed; the end of its log ($log):" >&2
        tail -n 30 "$log" >&2
        exit 1
    fi
}
echo "Setting up and building (logs in build/demo/setup.log and build/demo/build.log) ..."
quietly "Setting up" setup.log bash "$here/scripts/setup.sh"
quietly "Building" build.log bash "$here/scripts/build.sh"

# One simulated PC for the whole story: each step runs the session so far again (the
# simulator is deterministic) and shows what its own commands print.
session=()
shown=0
step() {
    local story=$1; shift
    session+=("$@")
    printf '\n== %s\n' "$story"
    local output
    output=$(printf '%s\n' "${session[@]}" | (cd "$here" && build/quorvel-sim))
    printf '%s\n' "$output" | tail -n +$((shown + 1)) | sed 's/^/   /'
    shown=$(printf '%s\n' "$output" | wc -l)
}

echo
echo "Step 1: the simulated PC (build/quorvel-sim), a PC with a Voodoo3 and a 15 kHz monitor"
step "The 640x200 arcade timing asks for a 14138880 Hz pixel clock; the Voodoo3's synthesiser makes this:" \
    "pll 14138880"
step "Without QUORVEL the card's BIOS sets text mode 3 for a 31 kHz PC monitor, and the monitor receives this:" \
    "int10 AX=0003" "monitor"
step "QUORVEL installs on the simulated PC, stays resident and prints its status:" \
    "run"
step "Its status, as the text screen shows it, is written to build/demo/status.png (stretched to the tube's 4:3):" \
    "picture --aspect build/demo/status.png"
step "A game sets QUORVEL's mode 122h (640x200, 8 bits per pixel); the monitor now receives 15.78 kHz at 60 Hz:" \
    "vbe-set 4122" "monitor"
step "QVTUNE makes a 320x240 timing for a generic 15 kHz monitor and adds it to QUORVEL as modes 12Ch and 12Dh:" \
    "qvtune 320 240 /A"
step "QVTUNE's test pattern on mode 12Ch, moved one character right and one line down; pictures before and after in build/demo/:" \
    "pattern 12c picture=build/demo/pattern-before.png right down picture=build/demo/pattern-after.png enter"
step "Text mode 3 through QUORVEL is re-timed too: 15.8 kHz, 640x200 with the 8x8 font:" \
    "set-mode 3" "monitor"
step "QUORVEL unloads and gives its memory back:" \
    "run -u"

echo
echo "Step 2: the real QUORVEL.COM and QVTUNE.COM in DOSBox (DOSBox has no Voodoo3: a small PCI BIOS stand-in reports one)"
bash "$here/scripts/demo_dosbox.sh" "$here/build"

echo
echo "The pictures of what the monitor shows (one image dot per pixel clock, or stretched to 4:3):"
for picture in status.png pattern-before.png pattern-after.png; do
    printf '   %s\n' "$out/$picture"
done
