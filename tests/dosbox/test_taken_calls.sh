# The real-mode entry's own decision of which INT 10h calls the service takes, before
# it switches stacks, against the table that the dispatcher's test on the simulated
# PC uses (taken_call_cases.h): with the service on, and with it off (-e), when every
# call goes straight on.
here=$(dirname "$0")
source "$here/session.sh"

session_begin
session_run "HOOK10 > NUL" "PCISHIM > NUL" "QUORVEL > NUL" \
    "QCLIENT $(client_layout) taken on > ON.TXT" \
    "QUORVEL -e > NUL" \
    "QCLIENT $(client_layout) taken off > OFF.TXT"

cases=$(grep -c '^    {0x' "$here/taken_call_cases.h")
for file in ON.TXT OFF.TXT; do
    count=$(tr -d '\r' < "$drive/$file" | grep -cE '^ax=[0-9a-f]+ (taken|passed on)' || true)
    [ "$count" -eq "$cases" ] || fail "$file: $count of $cases calls classified"
    expect_no_line "$file" "not as the dispatcher decides"
done
expect_line ON.TXT "ax=4f02 taken"
expect_line ON.TXT "ax=4f05 passed on"
expect_line OFF.TXT "ax=4f02 passed on"
finish
