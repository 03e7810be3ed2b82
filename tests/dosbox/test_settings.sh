# QUORVEL.CFG on DOS with the real programs: a first installation reads the file
# beside QUORVEL.COM (options, a -# line longer than a command line, a modeline, a bad
# line named and skipped); QVTUNE /T's S saves the placement and the timing moved into
# it, keeping its comments and other lines; a fresh boot with only QUORVEL gives the
# same placement and timings; and a save cut between its two renames leaves the old
# file, which the next installation reads.
here=$(dirname "$0")
source "$here/session.sh"

record256="-# 336 256 256 272 296 328 261 224 224 234 237 260 1 1 0 0 0 5261865 15660 6000"
record384="-# 504 384 384 400 440 496 308 288 288 289 292 307 1 1 0 0 0 7937152 15748 5113"
modeline='Modeline "512x224" 10.454736 512 560 608 664 224 234 236 262'

# expect_match FILE REGEX: some line of the file matches the extended regex.
expect_match() {
    if ! tr -d '\r' < "$drive/$1" 2>/dev/null | grep -qE -- "$2"; then
        fail "$1 has no line matching \"$2\"; it holds:"
        output "$1" | tr -d '\r' | head -40 || true
    fi
}

# expect_same_lines FILE1 FILE2 REGEX: the lines that match are the same in both.
expect_same_lines() {
    local a b
    a=$(tr -d '\r' < "$drive/$1" | grep -E -- "$3" || true)
    b=$(tr -d '\r' < "$drive/$2" | grep -E -- "$3" || true)
    if [ -z "$a" ] || [ "$a" != "$b" ]; then
        fail "$1 and $2 differ in the lines of \"$3\":"
        diff <(echo "$a") <(echo "$b") | head -20 || true
    fi
}

session_begin
printf '%s\r\n' "; the cabinet's settings" \
    "-n -w10 -x2 $record256 $record384 # two timings on one long line" \
    "$modeline ; a modeline" \
    "-y1 -z" > "$drive/QUORVEL.CFG"
printf '\0M\0Hm\0KS\r' > "$drive/TUNE.KEY"
session_run "PCISHIM > NUL" \
    "QUORVEL > STATUS.TXT" \
    "QUORVEL -l > LIST.TXT" \
    "QVTUNE /T < TUNE.KEY > TUNE.TXT" \
    "QUORVEL > TUNED.TXT" \
    "QVTUNE /R > TUNEDR.TXT"
expect_line STATUS.TXT 'C:\QUORVEL.CFG line 4: Unknown option Z'
expect_line STATUS.TXT 'C:\QUORVEL.CFG line 4: the line is skipped.'
expect_line STATUS.TXT $'\t ModeX wait time = 10'
expect_line STATUS.TXT $'\t center_x = 2'
expect_line STATUS.TXT $'\t center_y = 0'
expect_line STATUS.TXT $'\t VBE 1.2 mode numbers = on'
expect_match LIST.TXT '^Quorvel mode 1[0-9a-f]{2} \[256 x 224 8\]$'
expect_match LIST.TXT '^Quorvel mode 1[0-9a-f]{2} \[384 x 288 16\]$'
expect_match LIST.TXT '^Quorvel mode 1[0-9a-f]{2} \[512 x 224 8\]$'
expect_line TUNE.TXT 'Saved in C:\QUORVEL.CFG.'
expect_match TUNE.TXT '^QUORVEL -w10 -n .*-# 896 640 640 '
# The file keeps its comments and the words S does not replace.
expect_line QUORVEL.CFG "; the cabinet's settings"
expect_line QUORVEL.CFG "-n -w10 $record256 $record384 # two timings on one long line"
expect_line QUORVEL.CFG "$modeline ; a modeline"
expect_line QUORVEL.CFG "-z"
expect_match QUORVEL.CFG '^-x-?[0-9]+ -y1$'
expect_match QUORVEL.CFG '^-# 896 640 640 [0-9]+ '

# A fresh boot with QUORVEL alone: the placement and the timings S kept.
session_run "PCISHIM > NUL" \
    "QUORVEL > BOOT.TXT" \
    "QVTUNE /R > BOOTR.TXT"
expect_same_lines TUNED.TXT BOOT.TXT 'center_|delay'
expect_same TUNEDR.TXT BOOTR.TXT

# A save cut between its renames: the old file stands as QUORVEL.BAK beside the whole
# new one, and the next installation reads the old.
mv "$drive/QUORVEL.CFG" "$drive/QUORVEL.BAK"
printf '%s\r\n' "-x5 -y2" > "$drive/QUORVEL.\$\$\$"
session_run "PCISHIM > NUL" \
    "QUORVEL > CUT.TXT"
expect_same_lines BOOT.TXT CUT.TXT 'center_|delay'
finish
