#include "timing/retime.h"
#include "hw/pll.h"
#include "hw/vga_ports.h"
#include "hw/vga_registers.h"
#include "hw/voodoo.h"
#include "timing/capture.h"
#include "timing/crtc_timing.h"
#include "timing/timing_lookup.h"
#include "timing/vga_pictures.h"

// The first steps of every sequence, on its private copy of the timing: the sync
// pulses moved for the picture position, and the dot clock replaced by the one the
// synthesiser achieves with the setting found for it.
static void tune_timing(TimingRecord& timing, PllSetting& setting, const Placement& placement) {
    center_timing(timing, placement.center_x, placement.center_y);
    timing.DotClockHZ = pll_search(timing.DotClockHZ, setting);
}

// The frame as the card's CRTC counts it while the video processor scans out its two
// fields: every vertical value of the field doubles, and the total takes one line
// more than the two fields' whole lines. That odd line is the half line: the CRTC
// ends each field halfway through it, so a field lasts VTotal + 1/2 lines, as the
// record's field rate reckons, and the second field starts half a line later. To the
// CRTC the frame is progressive.
static void count_frame_lines(TimingRecord& timing) {
    timing.Interlace = 0;
    timing.VTotal = int16_t(2 * timing.VTotal + 1);
    timing.VDispEnd = int16_t(2 * timing.VDispEnd);
    timing.VSyncStart = int16_t(2 * timing.VSyncStart);
    timing.VSyncEnd = int16_t(2 * timing.VSyncEnd);
}

// The card's VBE modes blank from the sync pulse to one character before the line's
// end, and from the picture's last line to the frame's last line, whatever the record
// holds. Double scan and interlace are the video processor's work here: its half mode
// and the screen's full height, and for interlace either its own fields (card_fields,
// on the frame's lines at one stride; the mode set has turned them off before) or a
// doubled stride, which sends the same field of every second line each time.
uint16_t retime_vbe_mode(int16_t width, int16_t height, const Placement& placement,
                         uint16_t card_fields) {
    TimingRecord timing;
    PllSetting setting;
    find_timing(timing, width, height);
    tune_timing(timing, setting, placement);
    if (card_fields && timing.Interlace) {
        count_frame_lines(timing);
        voodoo_set_interlace(1);
    }
    timing.HBlankStart = timing.HSyncStart;
    timing.HBlankEnd = int16_t(timing.HTotal - HBlankEndBeforeTotal);
    timing.VBlankStart = timing.VDispEnd;
    timing.VBlankEnd = int16_t(timing.VTotal - VBlankEndBeforeTotal);

    voodoo_setup_vga_init();
    crtc_unprotect();
    program_crtc_timing(timing, placement);
    program_extended_crtc(timing);
    voodoo_set_half_mode(timing.DoubleScan);
    voodoo_set_stride_doubling(timing.Interlace);
    set_sync_polarity(timing.HSyncNegative, timing.VSyncNegative);
    voodoo_set_dac_mode(0);
    pll_program(setting);
    voodoo_set_screen_size(timing.Width, timing.Height, timing.DoubleScan);
    crtc_protect();
    return 1;
}

// Inside this window a text timing runs from the VGA's 28.322 MHz clock
// halved (14.161 MHz) instead of the synthesiser.
static constexpr int32_t FixedTextClockLow = 14000000;
static constexpr int32_t FixedTextClockHigh = 14300000;
static constexpr uint16_t FixedTextClock = 1;  // 28.322 MHz
static constexpr uint16_t FixedTextDivisor = 2;
// Mode 13h's record also stands in for a Mode X size that no timing holds.
static constexpr PictureSize Mode13hPicture = vga_mode_picture(ModeXBase);

// The standard mode sequences on their private copy of the timing: the clock (for
// text inside the fixed clock's window the VGA's own, else the synthesiser's), then
// the CRTC. The card's BIOS keeps its CRTC extensions on in the VGA modes and leaves
// 0x1A/0x1B as the last VBE mode set them, so their high bits would still take part
// in this timing: they are written from it too. The video processor's half mode
// follows double scan in the graphics modes only (text_height 0); text modes take
// their rows' height.
static void retime_vga_timing(TimingRecord& timing, const Placement& placement,
                              uint16_t text_height) {
    bool graphics = text_height == 0;
    PllSetting setting;
    tune_timing(timing, setting, placement);
    crtc_unprotect();
    if (!graphics && timing.DotClockHZ >= FixedTextClockLow &&
        timing.DotClockHZ <= FixedTextClockHigh) {
        select_fixed_clock(FixedTextClock, FixedTextDivisor);
    } else {
        pll_program(setting);
        set_dot_clock_divisor(1);
    }
    program_crtc_timing(timing, placement);
    program_extended_crtc(timing);
    if (graphics) voodoo_set_half_mode(timing.DoubleScan);
    set_double_scan(timing.DoubleScan);
    set_sync_polarity(timing.HSyncNegative, timing.VSyncNegative);
    // Each field holds every other line: the CRTC steps two lines of memory per line.
    if (timing.Interlace) set_crtc_offset(uint8_t(get_crtc_offset() << 1));
    if (!graphics) set_character_height(text_height);
    set_character_width(CharacterPixels);
    crtc_protect();
}

// Text takes the record of its columns' picture: 40-column text's for a line of 320
// pixels, 80-column text's for the others.
static constexpr int16_t Text40Width = VgaRecords[Text40Record].Picture.Width;

void retime_vga_picture(int16_t width, int16_t height, const Placement& placement,
                        uint16_t text_height) {
    TimingRecord timing;
    if (text_height == 0) {
        find_timing(timing, width, height);
    } else {
        find_vga_timing(timing, width == Text40Width ? Text40Record : Text80Record);
        // Text rows that end above the timing's last line leave the lines below them blank.
        if (height < timing.VDispEnd) timing.VDispEnd = height;
    }
    retime_vga_timing(timing, placement, text_height);
}

void retime_vga_mode(uint8_t record, const Placement& placement) {
    TimingRecord timing;
    find_vga_timing(timing, record);
    retime_vga_timing(timing, placement, 0);
}

void retime_mode_13h(Mode13hSet& set, const Placement& placement) {
    read_capture_registers(set.Bios);
    set_character_height(1);
    retime_vga_mode(Mode13hRecord, placement);
    // With the line compare's bit 9 kept, the re-timing's CRTC 09h would read as a
    // program's own 0x40 for 400 lines: cleared, it is a value programs do not write, and
    // the line compare (511 then) still lies past every line of the frame.
    crtc_write_bit(CrtcMaxScanLine, MaxScanLineCompareBit9, 0, 0);
    read_capture_registers(set.Retimed);
    crtc_protect();
}

void retime_mode_x(ModeEntry& last_mode_x, const Mode13hSet& set, const Placement& placement) {
    CapturedSize size = capture_mode_x_timing(last_mode_x, set);
    reprogram_mode_x(size.Width, size.Height, placement);
}

void reprogram_mode_x(int16_t width, int16_t height, const Placement& placement) {
    TimingRecord timing;
    // Mode 13h's own picture, as the BIOS set it or unchained, keeps the mode's record.
    if (width == Mode13hPicture.Width && height == Mode13hPicture.Height) {
        find_vga_timing(timing, Mode13hRecord);
    } else if (find_timing(timing, width, height) == 0) {
        if (find_made_timing(timing, width, height) != 0)
            hold_picture(timing, width, height);
        else
            find_vga_timing(timing, Mode13hRecord);
    }
    retime_vga_timing(timing, placement, 0);
    // Every pixel row of Mode X is scanned once; CRTC 0x09 lies outside the protected
    // registers, so this may follow the protection.
    set_character_height(1);
}
