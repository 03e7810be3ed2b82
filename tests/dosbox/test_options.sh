# Runs that install or change nothing: -h prints the usage text, an unknown option and
# a word without "-" or "/" print their messages; memory and vectors stay as they
# were. With a copy resident, a command line stopped by -h writes nothing back.
here=$(dirname "$0")
source "$here/session.sh"
source "$here/expected.sh"

unknown_z() { printf 'Unknown option Z\n'; }
invalid_word() { printf 'Invalid command line option\n'; }

session_begin
session_run "PCISHIM > NUL" \
    "QCLIENT mem > BEFORE.TXT" \
    "QUORVEL -h > HELP.TXT" \
    "QUORVEL /? > HELP2.TXT" \
    "QUORVEL -z > UNKNOWN.TXT" \
    "QUORVEL x > WORD.TXT" \
    "QCLIENT mem > AFTER.TXT" \
    "QUORVEL > NUL" \
    "QUORVEL -x3 -h > HELP3.TXT" \
    "QUORVEL > STATUS.TXT"
expect_text HELP.TXT usage_text
expect_text HELP2.TXT usage_text
expect_text UNKNOWN.TXT unknown_z
expect_text WORD.TXT invalid_word
expect_same BEFORE.TXT AFTER.TXT
expect_text HELP3.TXT usage_text
expect_text STATUS.TXT status_text

# A number is taken as it is written: text after the digits, letters and a number past
# 16 bits are refused with the option's message and change nothing.
session_begin
session_run "PCISHIM > NUL" "QUORVEL > NUL" \
    "QUORVEL -x4x > X4X.TXT" "QUORVEL -xabc > XABC.TXT" "QUORVEL -w65537 > W65537.TXT" \
    "QUORVEL -m66400 > M66400.TXT" "QUORVEL > AFTER.TXT"
for file in X4X XABC; do expect_line $file.TXT "Invalid -x option"; done
expect_line W65537.TXT "Invalid -w option"
expect_line M66400.TXT "Invalid -m option"
expect_text AFTER.TXT status_text
finish
