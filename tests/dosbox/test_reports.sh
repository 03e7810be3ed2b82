# The reports that wait for keys, fed from redirected input: -i at a first installation
# (every field still 0, then the status, and the copy is installed), then -l with the
# copy resident (the mode list of the built-in table, then the status).
here=$(dirname "$0")
source "$here/session.sh"
source "$here/expected.sh"

zeros() { modex_text 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0; status_text; }
list_and_status() { mode_list_text; status_text; }

session_begin
session_run "PCISHIM > NUL" \
    "QUORVEL -i < KEYS.TXT > INFO.TXT" \
    "QUORVEL -l < KEYS.TXT > LIST.TXT"
expect_text INFO.TXT zeros
expect_text LIST.TXT list_and_status
finish
