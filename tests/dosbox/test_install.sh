# First installation: the status text, the exit code 1, both vectors on the resident
# copy's entries; a second run with no arguments reconfigures that copy (prints the
# status, installs nothing more); -u without a resident copy installs normally.
here=$(dirname "$0")
source "$here/session.sh"
source "$here/expected.sh"

session_begin
session_run "PCISHIM > NUL" \
    "QCLIENT mem > BEFORE.TXT" \
    "QUORVEL > STATUS.TXT" \
    "IF ERRORLEVEL 1 IF NOT ERRORLEVEL 2 ECHO exit code 1 > EXIT.TXT" \
    "QCLIENT mem > AFTER.TXT" \
    "QUORVEL > AGAIN.TXT" \
    "QCLIENT mem > AGAIN_M.TXT"

expect_text STATUS.TXT status_text
expect_line EXIT.TXT "exit code 1"
expect_text AGAIN.TXT status_text
expect_same AFTER.TXT AGAIN_M.TXT

video=$(printf '%04X' "0x$(symbol QUORVEL video_service_entry)")
timer=$(printf '%04X' "0x$(symbol QUORVEL timer_entry)")
segment=$(tr -d '\r' < "$drive/AFTER.TXT" | sed -nE 's/^int 10h ([0-9A-F]{4}):.*/\1/p')
expect_line AFTER.TXT "int 10h $segment:$video"
expect_line AFTER.TXT "int 08h $segment:$timer"
expect_no_line BEFORE.TXT "^int 10h $segment:"

session_begin
session_run "PCISHIM > NUL" "QUORVEL -u > FIRST.TXT" "QCLIENT mem > AFTER.TXT" \
    "QUORVEL > SECOND.TXT" "QCLIENT mem > AFTER2.TXT"
expect_text FIRST.TXT status_text
expect_text SECOND.TXT status_text
expect_line AFTER.TXT "int 10h $segment:$video"
expect_same AFTER.TXT AFTER2.TXT

finish
