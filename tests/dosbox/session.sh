# Sourced by the DOSBox system tests: runs DOS sessions in DOSBox, headless, and checks
# what the programs wrote. Each session gets a fresh folder mounted as drive C with
# the project's .COM programs in it; the commands run from the [autoexec] section,
# their output redirected to files there, key presses from redirected input files.
#
# Environment: DOS_BUILD (the folder with the .COM and .elf files) and DOSBOX_WORK
# (this test's scratch folder), set by ctest.
set -euo pipefail
: "${DOS_BUILD:?the folder of the DOS build}" "${DOSBOX_WORK:?a scratch folder for this test}"

work=$DOSBOX_WORK
drive=$work/c
failures=0

# Fixed cycles on the normal core: a run is the same instruction stream each time, so
# timer ticks fall at the same places.
dosbox_config() {
    cat <<EOF
[sdl]
fullscreen=false
output=surface
[dosbox]
machine=svga_s3
memsize=16
captures=$work/capture
[render]
frameskip=10
[cpu]
core=normal
cputype=auto
cycles=fixed 100000
[mixer]
nosound=true
[speaker]
pcspeaker=false
tandy=off
disney=false
[sblaster]
sbtype=none
[gus]
gus=false
[midi]
mpu401=none
[joystick]
joysticktype=none
[serial]
serial1=disabled
serial2=disabled
serial3=disabled
serial4=disabled
[dos]
xms=true
ems=false
umb=true
[ipx]
ipx=false
[autoexec]
mount c "$drive"
c:
EOF
}

# A fresh drive C with the programs and a file of key presses (KEYS.TXT, 64 blanks).
session_begin() {
    rm -rf "$work"
    mkdir -p "$drive" "$work/capture"
    cp "$DOS_BUILD"/*.COM "$drive/"
    printf '%64s' '' > "$drive/KEYS.TXT"
}

# session_run COMMAND...: one DOSBox session running the commands in order, then exit.
session_run() {
    local conf=$work/dosbox.conf
    { dosbox_config; printf '%s\n' "$@"; echo exit; } > "$conf"
    # A home of its own, so that no user configuration of DOSBox takes part.
    mkdir -p "$work/home"
    if ! HOME=$work/home SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
         timeout -k 5 "${DOSBOX_TIMEOUT:-180}" dosbox -conf "$conf" > "$work/dosbox.log" 2>&1; then
        echo "FAIL: DOSBox failed or did not end the session within ${DOSBOX_TIMEOUT:-180} s (log: $work/dosbox.log)"
        exit 1
    fi
}

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The text a program wrote to a file on drive C, line ends as DOS wrote them.
output() {
    [ -f "$drive/$1" ] || { echo "(no file $1)"; return; }
    cat "$drive/$1"
}

# expect_text FILE COMMAND [ARGS...]: the file holds exactly what the command prints,
# every line ended by CR LF as DOS ends them.
expect_text() {
    local file=$1; shift
    if ! cmp -s <("$@" | sed 's/$/\r/') "$drive/$file"; then
        fail "$file differs from what was expected (expected < > found):"
        diff <("$@" | sed 's/$/\r/' | cat -A) <(output "$file" | cat -A) | head -40 || true
    fi
}

# expect_line FILE LINE: one line of the file is exactly LINE (CR LF ended).
expect_line() {
    if ! tr -d '\r' < "$drive/$1" 2>/dev/null | grep -qxF -- "$2"; then
        fail "$1 has no line \"$2\"; it holds:"
        output "$1" | tr -d '\r' | head -40 || true
    fi
}

# expect_no_line FILE PATTERN: the file was written and no line of it matches the
# extended regex.
expect_no_line() {
    if [ ! -f "$drive/$1" ]; then
        fail "no file $1"
    elif tr -d '\r' < "$drive/$1" 2>/dev/null | grep -qE -- "$2"; then
        fail "$1 has a line matching \"$2\":"
        tr -d '\r' < "$drive/$1" | grep -E -- "$2" | head -10 || true
    fi
}

# expect_same FILE1 FILE2: both programs wrote the same text.
expect_same() {
    if ! cmp -s "$drive/$1" "$drive/$2"; then
        fail "$1 and $2 differ:"
        diff <(output "$1") <(output "$2") | head -20 || true
    fi
}

# reading FILE COMMAND KEY [N]: what the N-th (from 1) client command COMMAND of the
# file ("info 122" for "[info 122]") printed for KEY, from its line KEY=VALUE.
reading() {
    tr -d '\r' < "$drive/$1" 2>/dev/null | awk -v header="[$2]" -v key="$3=" -v nth="${4:-1}" '
        $0 == header { seen++; next }
        seen == nth && /^\[/ { exit }
        seen == nth && index($0, key) == 1 { print substr($0, length(key) + 1); exit }'
}

# expect_reading FILE COMMAND KEY VALUE: the first client command COMMAND of the file
# printed KEY=VALUE.
expect_reading() {
    local got
    got=$(reading "$1" "$2" "$3")
    [ "$got" = "$4" ] || fail "$1: [$2] printed $3=${got:-(nothing)}, expected $4"
}

# expect_mode_info FILE MODE STATUS [WIDTH HEIGHT BPP PITCH PAGES]: what the client's
# "info MODE" read from 4F01h; without the sizes, the buffer is left untouched.
expect_mode_info() {
    local file=$1 mode=$2
    expect_reading "$file" "info $mode" info.status "$3"
    if [ $# -eq 3 ]; then
        expect_reading "$file" "info $mode" info.buffer untouched
        return
    fi
    expect_reading "$file" "info $mode" info.width "$4"
    expect_reading "$file" "info $mode" info.height "$5"
    expect_reading "$file" "info $mode" info.bpp "$6"
    expect_reading "$file" "info $mode" info.pitch "$7"
    expect_reading "$file" "info $mode" info.pages "$8"
}

# expect_vbe_set FILE MODE AX BX CURRENT: what the client's "set MODE" of a VBE mode got
# back from 4F02h, and the mode 4F03h then reported.
expect_vbe_set() {
    expect_reading "$1" "set $2" set.ax "$3"
    expect_reading "$1" "set $2" set.bx "$4"
    expect_reading "$1" "set $2" set.current "$5"
}

# The offset of a symbol of a program, in lower-case hexadecimal without leading zeros.
symbol() {
    local value
    value=$(nm "$DOS_BUILD/$1.elf" | awk -v s="$2" '$3 == s { print $1 }')
    [ -n "$value" ] || { echo "FAIL: no symbol $2 in $1.elf" >&2; exit 1; }
    printf '%x' "0x$value"
}

# The client's "layout" command for the resident copy's stacks and bookkeeping.
client_layout() {
    echo "layout $(symbol QUORVEL PrivateStackArea) $(symbol QUORVEL NestingDepth)" \
         "$(symbol QUORVEL StackOffset) $(symbol QUORVEL SavedVideoStack)" \
         "$(symbol QUORVEL TimerActive)"
}

# The CRTC values 00h to 18h that the N-th "vga" command of the file read, in order
# of their index (hex).
crtc_values() {
    tr -d '\r' < "$drive/$1" 2>/dev/null | awk -v nth="${2:-1}" '
        $0 == "[vga]" { seen++; next }
        seen == nth && /^\[/ { exit }
        seen == nth && /^vga\.crtc/ { split(substr($0, 9), f, "="); value[f[1]] = f[2] }
        END {
            for (i = 0; i <= 24; i++) {
                k = sprintf("%02X", i)
                if (k in value) printf "%s%s", (i ? " " : ""), value[k]
            }
            print ""
        }'
}

# expect_crtc FILE N INDEX=VALUE[/MASK]...: the N-th register dump of the file holds
# the values in the bits of the masks (all bits without a mask).
expect_crtc() {
    local file=$1 nth=$2; shift 2
    local values
    read -r -a values <<< "$(crtc_values "$file" "$nth")"
    [ ${#values[@]} -eq 25 ] || { fail "$file has no register dump number $nth"; return; }
    local check index want mask got
    for check in "$@"; do
        index=${check%%=*}; want=${check#*=}; mask=ff
        if [[ $want == */* ]]; then mask=${want#*/}; want=${want%/*}; fi
        got=${values[$((16#$index))]}
        if (( (16#$got & 16#$mask) != (16#$want & 16#$mask) )); then
            fail "$file: CRTC $index is $got, expected $want in the bits $mask"
        fi
    done
}

# register_value FILE NAME [N]: the register (misc, seq01, crtc11) that the N-th "vga"
# command of the file read (hex).
register_value() { reading "$1" vga "vga.$2" "${3:-1}"; }

finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed; the session's files are in $drive"
        exit 1
    fi
    echo "all checks passed"
}
