# Sourced by the DOSBox system tests: the texts the program prints, as the user sees them.

# The texts that the unit and Bochs tests expect too.
expected_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../expected" && pwd)"

# status_text [LABEL=VALUE...]: the status report of a first installation in DOSBox
# (whose VESA BIOS reports 2 MB), each argument a status label and the value its line
# shows instead (the unit after the value stays).
status_text() {
    local script=() assignment
    for assignment in "video memory=2" "$@"; do
        script+=(-e "s/^\t ${assignment%%=*} = [^ ]*/\t ${assignment%%=*} = ${assignment#*=}/")
    done
    sed "${script[@]}" "$expected_dir/status.txt"
}

usage_text() { cat "$expected_dir/usage.txt"; }

# mode_list_text [EXTRA...]: the mode list of the built-in table, followed by each
# EXTRA entry given as "MODE WIDTH HEIGHT BPP HORZ VERT".
mode_list_text() {
    local extras=("$@")
    printf '\n\noriginal VESA mode 105 [1024 x 768]\n'
    printf '\n\noriginal VESA mode 117 [1024 x 768]\n'
    local mode=$((0x122)) used=18 entry bpp
    for entry in "640 200 15780" "640 476 15780" "320 200 15780" "640 240 15780" \
                 "640 480 15780" "320 240 15780" "384 224 15780" "256 240 15840"; do
        set -- $entry
        for bpp in 8 16; do
            printf '\n\nQuorvel mode %x [%d x %d %d]\nHorz HZ...... %d\nVert HZ...... 6000\n' \
                   "$mode" "$1" "$2" "$bpp" "$3"
            mode=$((mode + 1))
        done
    done
    for entry in ${extras[@]+"${extras[@]}"}; do
        set -- $entry
        printf '\n\nQuorvel mode %s [%d x %d %d]\nHorz HZ...... %d\nVert HZ...... %d\n' "$@"
        used=$((used + 1))
    done
    printf '\nFree space left for %d modes\n' $(((56 - used) / 2))
}

# modex_text VALUE...: the last Mode X report with the 19 values in its order (width,
# height, the twelve CRTC values, double scan, interlace, dot clock, frequencies).
modex_text() {
    local labels=("Actual Width." "Actual Height" "HTotal......." "HDispEnd....." "HBlankStart.."
                  "HSyncStart..." "HSyncEnd....." "HBlankEnd...." "VTotal......." "VDispEnd....."
                  "VBlankStart.." "VSyncStart..." "VSyncEnd....." "VBlankEnd...." "DoubleScan..."
                  "Interlace...." "DotClockHZ..." "Horz HZ......" "Vert HZ......")
    local values=("$@") i
    printf 'Last ModeX Mode Information\n'
    for i in "${!labels[@]}"; do
        printf '%s %s\n' "${labels[$i]}" "${values[$i]}"
    done
}
