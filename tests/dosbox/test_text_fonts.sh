# Text of any font with DOSBox's VGA BIOS under the resident copy: after mode 3 the 8x8
# font's 25 rows; after AX=1112h 50 rows, after 1111h 28 and after 1114h 25, all on the
# 200-line text timing (rows of every other scan line of the 8-, 14- and 16-line
# fonts), the BIOS data area's rows and character height those shown and the cursor on
# the rows' last two lines; the 15 kHz timing stays (CRTC 00h, 06h).
here=$(dirname "$0")
source "$here/session.sh"

session_begin
session_run "HOOK10 > NUL" "PCISHIM > NUL" "QUORVEL > NUL" \
    "QCLIENT set 3 fontload 1130 fontload 1112 vga fontload 1111 fontload 1114 vga > FONTS.TXT" \
    "QCLIENT set 3 > NUL"

# fontload AX: bios_rows bios_height row_height lines rows_shown cursor_start cursor_end
expect_font() {
    local ax=$1 values=($2) keys=(bios_rows bios_height row_height lines rows_shown cursor_start cursor_end)
    local i
    for i in "${!keys[@]}"; do
        expect_reading FONTS.TXT "fontload $ax" "fontload.${keys[$i]}" "${values[$i]}"
    done
}
expect_font 1130 "25 8 8 200 25 6 7"
expect_font 1112 "50 4 4 200 50 2 3"
expect_font 1111 "28 7 7 196 28 5 6"
expect_font 1114 "25 8 8 200 25 6 7"
expect_crtc FONTS.TXT 1 00=6b 06=05 09=03/1f
expect_crtc FONTS.TXT 2 00=6b 06=05 09=07/1f
finish
