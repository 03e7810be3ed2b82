# Without a PCI BIOS (DOSBox has none, and the shim is not loaded) no card is found:
# the message, and nothing installed.
here=$(dirname "$0")
source "$here/session.sh"

not_found() { printf 'No Voodoo3/Banshee found!\n'; }

session_begin
session_run "QCLIENT mem > BEFORE.TXT" "QUORVEL > NOCARD.TXT" "QCLIENT mem > AFTER.TXT"
expect_text NOCARD.TXT not_found
expect_same BEFORE.TXT AFTER.TXT
finish
