# Sourced by the DOSBox system tests: the texts the program prints, as the user sees them.

# status_text [NAME=VALUE...]: the status report; the defaults are those of a first
# installation in DOSBox (whose VESA BIOS reports 2 MB), changed by the arguments
# (enabled, vga, vesa, memory, wait, cx, cy, sync, disp, dbcs, numbers, fields).
status_text() {
    local enabled=on vga=on vesa=on memory=2 wait=5 cx=0 cy=0 sync=0 disp=0 dbcs=off numbers=off
    local fields=off
    local assignment
    for assignment in "$@"; do eval "local ${assignment%%=*}=\"${assignment#*=}\""; done
    printf 'Status:-\n'
    printf '\t enabled = %s\n' "$enabled"
    printf '\t VGA hook enabled = %s\n' "$vga"
    printf '\t original VESA 1024x768 = %s\n' "$vesa"
    printf '\t video memory = %s MB\n' "$memory"
    printf '\t ModeX wait time = %s\n' "$wait"
    printf '\t center_x = %s\n' "$cx"
    printf '\t center_y = %s\n' "$cy"
    printf '\t horizontal sync delay = %s\n' "$sync"
    printf '\t horizontal disp delay = %s\n' "$disp"
    printf '\t DBCS 640x480 text mode = %s\n' "$dbcs"
    printf '\t VBE 1.2 mode numbers = %s\n' "$numbers"
    printf '\t true interlace = %s\n' "$fields"
}

usage_text() {
    printf 'Usage:TSR\t[options]\n'
    printf 'Options:-\n'
    printf '\t-h - cmdline options\n'
    printf '\t-u - unload and restore\n'
    printf '\t-e - enable/disable TSR\n'
    printf '\t-v - enable/disable VGA hook (for standard pc monitor)\n'
    printf '\t-o - enable/disable original 1024x768 VESA mode\n'
    printf '\t-p - enable/disable own protected mode interface\n'
    printf '\t-d - enable/disable DBCS 640x480 text mode\n'
    printf '\t-t - enable/disable true interlace (Voodoo3)\n'
    printf '\t-m<1-48> - set default video memory\n'
    printf '\t-w<1-255> - delay before trying to reprogram ModeX modes\n'
    printf '\t-w0 - ModeX reprogram disable\n'
    printf '\t-x<-16/16> - screen horizontal position\n'
    printf '\t-y<-8/8> - screen vertical position\n'
    printf '\t-1<1-3> - horizontal sync delay\n'
    printf '\t-2<1-3> - horizontal disp delay\n'
    printf '\t-i - information on the last ModeX called\n'
    printf '\t-l - display current modes in memory\n'
    printf '\t-n - enable/disable VBE 1.2 mode numbers for the added modes\n'
    printf '\t-r<monitor> - make the modes for a monitor (as QVTUNE /M:)\n'
}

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
    printf '\nFree space left for %d modes\n' $(((62 - used) / 2))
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
