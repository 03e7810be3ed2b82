# The pixel clock search and the frequency arithmetic, computed by the DOS build's own
# code on the emulated x87, give bit for bit the host build's results. DOSBox's x87
# keeps 53-bit significands (its first output line says so); the host then computes
# with its x87 set to that precision, so that the comparison still proves the same
# operations with the same roundings. A run with 64 bits compares with the host's own
# extended-precision results, as the Bochs x87 test does on Bochs's 80-bit x87.
here=$(dirname "$0")
source "$here/session.sh"
: "${FP_HOST:?the host program that prints the same examples}"

session_begin
session_run "FPTEST > FP.TXT"
bits=$(tr -d '\r' < "$drive/FP.TXT" | sed -n 's/^x87 significand: \([0-9]*\) bits$/\1/p')
[ -n "$bits" ] || { fail "FP.TXT does not say the x87's precision"; finish; }
[ "$bits" = 64 ] || echo "note: the emulated x87 keeps $bits-bit significands; compared with the host at $bits bits"
host_results() { "$FP_HOST" "$bits"; }
expect_text FP.TXT host_results
count=$(tr -d '\r' < "$drive/FP.TXT" | grep -c . || true)
[ "$count" -eq 20 ] || fail "FP.TXT holds $count lines, expected 20"
finish
