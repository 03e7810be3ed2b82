# Mode X tweaks of sizes the built-in table lacks, set over mode 13h by the real
# QCLIENT.COM under the real QUORVEL.COM (installed with -rpal, then again without a
# monitor, generic_15's timings): -i reports the picture the program made, and after
# the wait the CRTC holds the timing made for that size, the one the simulator's
# generator makes for it (its totals, picture and offset; the 400- and 480-line
# pictures as interlaced frames, every other row: the offset doubled). QVTUNE makes
# 640x400, 640x350 and 720x400 on every preset, as the simulator does.
here=$(dirname "$0")
source "$here/session.sh"
: "${QUORVEL_SIM:?the simulator, for the timings the host build makes}"

sim_qvtune() { echo "qvtune $*" | "$QUORVEL_SIM" | sed '$d'; }

# tweak NAME DOTS LINES OFFSET: the tweak's name, what the capture counts of it and
# the CRTC offset the program writes.
tweaks=("360x240 720 240 2d" "256x224 512 224 20" "320x400 640 400 28" "360x480 720 480 2d"
        "384x224 768 224 30")
monitors=(pal generic_15)
presets=(generic_15 arcade_15 arcade_15ex ntsc pal k7000 h9110 polo)

sizes=("640 400" "640 350" "720 400")
commands=("HOOK10 > NUL" "PCISHIM > NUL")
for p in "${!presets[@]}"; do
    for s in "${!sizes[@]}"; do
        commands+=("QVTUNE ${sizes[$s]} /M:${presets[$p]} > Q$p$s.TXT")
    done
done
for m in "${!monitors[@]}"; do
    if [ "$m" -eq 0 ]; then commands+=("QUORVEL -r${monitors[$m]} > NUL")
    else commands+=("QUORVEL -u > NUL" "QUORVEL > NUL"); fi
    for t in "${!tweaks[@]}"; do
        set -- ${tweaks[$t]}
        commands+=("QCLIENT set 13 tweak $1 ticks 8 vga > T$m$t.TXT"
                   "QUORVEL -i < KEYS.TXT > I$m$t.TXT")
    done
done
session_begin
session_run "${commands[@]}"

for p in "${!presets[@]}"; do
    for s in "${!sizes[@]}"; do
        expect_text "Q$p$s.TXT" sim_qvtune ${sizes[$s]} /M:${presets[$p]}
        tr -d "\r" < "$drive/Q$p$s.TXT" | grep -q ": in range\.$" || fail "Q$p$s.TXT: not in range"
        expect_line "Q$p$s.TXT" "$(sim_qvtune ${sizes[$s]} /M:${presets[$p]} | grep '^QUORVEL -# ')"
    done
done

hex() { printf '%02x' $(( $1 & 0xff )); }
for m in "${!monitors[@]}"; do
    for t in "${!tweaks[@]}"; do
        set -- ${tweaks[$t]}
        name=$1 dots=$2 lines=$3 offset=$4
        expect_line "I$m$t.TXT" "Actual Width. $dots"
        expect_line "I$m$t.TXT" "Actual Height $lines"
        expect_no_line "I$m$t.TXT" "^Shown with"
        # The record the generator makes: its 20 fields after "-#".
        read -r -a r <<< "$(echo "timing $dots $lines 60 ${monitors[$m]}" | "$QUORVEL_SIM" |
                            sed -n 's/.*record=-# //p')"
        [ ${#r[@]} -eq 20 ] || { fail "no timing $dots x $lines for ${monitors[$m]}"; continue; }
        htotal=${r[0]} hdisp=${r[1]} vtotal=${r[6]} vdisp=${r[7]} interlace=${r[15]}
        (( interlace )) && offset=$(hex $((16#$offset << 1)))
        expect_crtc "T$m$t.TXT" 1 "00=$(hex $((htotal / 8 - 5)))" "01=$(hex $((hdisp / 8 - 1)))" \
            "06=$(hex $((vtotal - 2)))" "12=$(hex $((vdisp - 1)))" "13=$offset" "09=00/1f"
    done
done
finish
