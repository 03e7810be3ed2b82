#!/usr/bin/env bash
# Prints what the resident copy of QUORVEL.COM costs: the file and resident sizes (from
# the link map and from DOSBox's memory control blocks), the deepest use of each
# private stack on DOSBox and on Bochs and of the installing run's stack on DOSBox
# (painted stacks), and the instructions that Bochs counts for a passed-on INT 10h
# call, an idle timer tick, a 4F02h of an added mode and a Mode X re-timing tick, with
# an estimate of their time on a 386DX-33 from
# the clock table in bench/resident/cycles_386.awk. A benchmark, not a test: it checks
# nothing. Run after scripts/build.sh.
#
# usage: bash bench/resident_figures.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
work=$build/bench/resident/work
mkdir -p "$work"
export DOS_BUILD=$build/dos DOSBOX_WORK=$work/dosbox
source "$here/tests/dosbox/session.sh"
bochs_run=$build/bench/resident/bochs_bench_run

# The value of a symbol of QUORVEL.elf in decimal, empty when there is none.
symbol_value() {
    local value
    value=$(nm "$DOS_BUILD/QUORVEL.elf" | awk -v s="$1" '$3 == s { print $1 }')
    [ -n "$value" ] && echo $((16#$value))
}
paragraph_bytes() { echo $(( ($1 + 15) / 16 * 16 )); }

echo "== sizes"
echo "QUORVEL.COM: $(stat -c %s "$DOS_BUILD/QUORVEL.COM") bytes"
image_end=$(symbol_value __stack_top)
echo "image (PSP, code, data, stacks, installer's stack): $(paragraph_bytes "$image_end") bytes"
resident_end=$(symbol_value __resident_end || true)
if [ -n "$resident_end" ]; then
    echo "resident part from the map (PSP to __resident_end): $(paragraph_bytes "$resident_end") bytes"
fi
echo "private stacks: $(( $(symbol_value VideoStackTop) - $(symbol_value PrivateStackArea) )) bytes"

# A user timing (modes 132h and 133h) whose dot clock lies exactly halfway between two
# pixel clocks, so that the clock search takes its deepest path.
tie_timing="-# 664 512 512 560 608 656 262 224 224 234 236 261 1 1 0 0 0 112790045 15745 6009"

echo "== DOSBox: resident size from the memory control blocks, deepest stack use"
session_begin
session_run "HOOK10 > NUL" "PCISHIM > NUL" "QUORVEL > NUL" \
    "QCLIENT set 0 set 3 set 4 set 6 set d set 12 > NUL" \
    "QCLIENT set 4122 set 12a set 131 set 105 info 122 vbe > NUL" \
    "QCLIENT set 13 ticks 8 > NUL" "QCLIENT vbeset 12 vbeset 3 vbeset 4 > NUL" \
    "QUORVEL $tie_timing > NUL" "QCLIENT set 132 set 3 > NUL" \
    "QCLIENT $(client_layout) nest chain set 3 > NUL" \
    "QCLIENT $(client_layout) stacks resident > STACKS.TXT"
tr -d '\r' < "$drive/STACKS.TXT"

echo "== DOSBox: the installing run's deepest stack use"
# An installation that reads a settings file whose -r lines go through the timing
# generator, the installer's deepest path. Loaded high, it leaves its painted stack
# beyond the resident part in upper memory, where the client, loaded low, reads it.
session_begin
printf '%s\r\n' "-rpal" "-rntsc -t" "$tie_timing" > "$drive/DEEP.CFG"
session_run "PCISHIM > NUL" "EATLOW" "LH QUORVEL @DEEP.CFG > NUL" \
    "QCLIENT installerstack $(symbol QUORVEL __stack_bottom) $(symbol QUORVEL __stack_size) > STACKS.TXT"
tr -d '\r' < "$drive/STACKS.TXT"
echo "== Bochs (Voodoo3 model): deepest stack use"
printf 'c\nquit\n' > "$work/run.rc"
dir=$("$bochs_run" bench_stacks voodoo3 "$work/run.rc" "$DOS_BUILD/QUORVEL.COM" \
    "$DOS_BUILD/QCLIENT.COM" "$DOS_BUILD/HOOK10.COM" -- "HOOK10" "QUORVEL" \
    "QCLIENT set 0 set 3 set 4 set 6 set d set 12" \
    "QCLIENT set 4122 set 12a set 131 set 105 info 122 vbe" \
    "QCLIENT set 13 ticks 8" "QCLIENT vbeset 12 vbeset 3 vbeset 4" "QUORVEL $tie_timing" \
    "QCLIENT set 132 set 3" \
    "QCLIENT $(client_layout) nest chain set 3" \
    "QCLIENT $(client_layout) stacks resident")
tr -d '\r' < "$dir/stdout.txt" | grep -E '^(timer stack|video slot|resident )'

echo "== Bochs (Voodoo3 model): instructions per call"
# 48 windows (bench/resident/bench_calls.S): three before the system is installed, six
# with it installed, then three and 36 with the sync guard on.
{ printf 'c\n'; for _ in $(seq 48); do printf 'trace on\nc\ntrace off\nc\n'; done; printf 'quit\n'; } \
    > "$work/trace.rc"
dir=$("$bochs_run" bench_calls voodoo3 "$work/trace.rc" "$DOS_BUILD/QUORVEL.COM" \
    "$DOS_BUILD/BENCHCAL.COM" -- "BENCHCAL 0" "QUORVEL -w1" "BENCHCAL 1" "QUORVEL -g" \
    "BENCHCAL 2")
awk -f "$here/bench/resident/cycles_386.awk" "$dir/stdout.txt" > "$work/windows.txt"
window() { awk -v w="$1" -v f="$2" '$1 == w { print $f }' "$work/windows.txt"; }
bios_call=$(window 2 2) bios_tick=$(window 3 2)
echo "passed-on call (INT 10h AH=0Fh): $(window 5 2) instructions, the BIOS alone $bios_call:" \
     "the system adds $(( $(window 5 2) - bios_call )); 386DX-33 $(window 5 5) us (BIOS alone $(window 2 5) us)"
echo "idle tick (INT 08h): $(window 6 2) instructions, the BIOS alone $bios_tick:" \
     "the system adds $(( $(window 6 2) - bios_tick )); 386DX-33 $(window 6 5) us (BIOS alone $(window 3 5) us)"
echo "4F02h of mode 122h: $(window 7 2) instructions, $(window 7 4) of them the system's" \
     "($(window 7 3) x87 in all); 386DX-33 $(window 7 6) us the system's, $(window 7 5) us in all"
echo "Mode X re-timing tick: $(window 8 2) instructions, $(window 8 4) of them the system's" \
     "($(window 8 3) x87); 386DX-33 $(window 8 6) us the system's, $(window 8 5) us in all"
echo "Mode X re-timing tick, 704x200 held in a made timing: $(window 9 2) instructions," \
     "$(window 9 4) of them the system's ($(window 9 3) x87); 386DX-33 $(window 9 6) us the" \
     "system's, $(window 9 5) us in all"
# Windows 13 to 30: 18 ticks with the guard on, one of them its look; 31 to 48: the
# same after a change, one of them the look that finds it and the judging.
guard() { awk -v from="$1" -v to="$2" -v bios="$bios_tick" '
    $1 >= from && $1 <= to { n++; sum += $2; if (min == "" || $2 < min) min = $2; if ($2 > max) { max = $2; own = $4 } }
    END { printf "%.1f %d %d %d\n", sum / n - bios, min - bios, max - bios, own }' "$work/windows.txt"; }
read -r average plain look _ <<< "$(guard 13 30)"
read -r _ _ judged judged_own <<< "$(guard 31 48)"
echo "idle tick with the sync guard on (-g), over the BIOS alone: $average instructions on" \
     "average over 18 ticks; $plain on a tick without a look, $look on the tick that looks"
echo "tick whose look finds a change and judges it: $judged instructions over the BIOS alone," \
     "$judged_own of them the system's"

