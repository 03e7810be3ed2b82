#include "timing/crtc_timing.h"
#include "hw/vga_ports.h"
#include "hw/vga_registers.h"
#include "timing/crtc_counts.h"
#include <cstddef>

static constexpr int16_t LeftMargin = 8;    // pixels from the picture to the pulse
static constexpr int16_t RightMargin = 16;  // pixels from the pulse to the line's end
static constexpr int16_t TopMargin = 1;     // lines from the picture to the pulse
static constexpr int16_t BottomMargin = 2;  // lines from the pulse to the frame's end

// How far the pulse from start to end moves for offset: the whole offset, or as far
// as the limit on the side of the move allows.
static int16_t pulse_shift(int16_t start, int16_t end, int16_t offset, int16_t earliest_start,
                           int16_t latest_end) {
    if (offset < 0)
        return int16_t(start + offset) < earliest_start ? int16_t(earliest_start - start) : offset;
    return int16_t(end + offset) > latest_end ? int16_t(latest_end - end) : offset;
}

void center_timing(TimingRecord& timing, int16_t center_x, int16_t center_y) {
    int16_t h =
        pulse_shift(timing.HSyncStart, timing.HSyncEnd, center_x,
                    int16_t(timing.HDispEnd + LeftMargin), int16_t(timing.HTotal - RightMargin));
    timing.HSyncStart = int16_t(timing.HSyncStart + h);
    timing.HSyncEnd = int16_t(timing.HSyncEnd + h);
    int16_t v =
        pulse_shift(timing.VSyncStart, timing.VSyncEnd, center_y,
                    int16_t(timing.VDispEnd + TopMargin), int16_t(timing.VTotal - BottomMargin));
    timing.VSyncStart = int16_t(timing.VSyncStart + v);
    timing.VSyncEnd = int16_t(timing.VSyncEnd + v);
}

void hold_picture(TimingRecord& timing, int16_t width, int16_t height) {
    int16_t dots = int16_t((width + CharacterPixels - 1) / CharacterPixels * CharacterPixels);
    int16_t h = int16_t((timing.HDispEnd - dots) / 2 / CharacterPixels * CharacterPixels);
    timing.HDispEnd = timing.HBlankStart = dots;
    timing.HSyncStart = int16_t(timing.HSyncStart - h);
    timing.HSyncEnd = int16_t(timing.HSyncEnd - h);
    int16_t lines = timing.Interlace ? int16_t((height + 1) / 2) : height;
    int16_t v = int16_t((timing.VDispEnd - lines) / 2);
    timing.VDispEnd = timing.VBlankStart = lines;
    timing.VSyncStart = int16_t(timing.VSyncStart - v);
    timing.VSyncEnd = int16_t(timing.VSyncEnd - v);
    timing.Width = width;
    timing.Height = height;
}

static constexpr uint16_t HBlankEndBits = 5;  // in CRTC 0x03; bit 5 goes to CRTC 0x05
static constexpr uint16_t HSyncEndBits = 5;
static constexpr uint16_t SkewBits = 2;

// count bits of source from source_bit on, into target from position on.
static uint32_t copy_bits(uint32_t target, uint16_t position, uint32_t source, uint16_t source_bit,
                          uint16_t count) {
    for (uint16_t i = 0; i < count; i++)
        target = copy_bit(target, position + i, source, source_bit + i);
    return target;
}

// The high bits of the counts that the overflow register and the card's extension
// registers 0x1A and 0x1B hold: which bit of which count (by its place in CrtcCounts)
// goes to which bit.
struct ExtensionBit {
    uint8_t CountOffset;
    uint8_t SourceBit;
    uint8_t Position;
};
#define EXTENSION_BIT(count, source_bit, position) \
    ExtensionBit { offsetof(CrtcCounts, count), source_bit, position }
static constexpr ExtensionBit HorizontalExtensionBits[] = {
    EXTENSION_BIT(HTotal, 8, HExtHTotalBit8),         EXTENSION_BIT(HDispEnd, 8, HExtHDispEndBit8),
    EXTENSION_BIT(HBlankStart, 8, HExtHBlankStartBit8), EXTENSION_BIT(HBlankEnd, 6, HExtHBlankEndBit6),
    EXTENSION_BIT(HSyncStart, 8, HExtHSyncStartBit8),   EXTENSION_BIT(HSyncEnd, 5, HExtHSyncEndBit5),
};
static constexpr ExtensionBit VerticalExtensionBits[] = {
    EXTENSION_BIT(VTotal, 10, VExtVTotalBit10),
    EXTENSION_BIT(VDispEnd, 10, VExtVDispEndBit10),
    EXTENSION_BIT(VBlankStart, 10, VExtVBlankStartBit10),
    EXTENSION_BIT(VSyncStart, 10, VExtVSyncStartBit10),
};
// The overflow register's: bits 8 and 9 of the vertical counts.
static constexpr ExtensionBit OverflowBits[] = {
    EXTENSION_BIT(VTotal, 8, OverflowVTotalBit8),         EXTENSION_BIT(VDispEnd, 8, OverflowVDispEndBit8),
    EXTENSION_BIT(VSyncStart, 8, OverflowVSyncStartBit8), EXTENSION_BIT(VBlankStart, 8, OverflowVBlankStartBit8),
    EXTENSION_BIT(VTotal, 9, OverflowVTotalBit9),         EXTENSION_BIT(VDispEnd, 9, OverflowVDispEndBit9),
    EXTENSION_BIT(VSyncStart, 9, OverflowVSyncStartBit9),
};
static constexpr uint8_t OverflowLineCompareMask = 0x10;
#undef EXTENSION_BIT

static uint8_t extension_value(const CrtcCounts& counts, const ExtensionBit* bit,
                               const ExtensionBit* end) {
    const char* fields = reinterpret_cast<const char*>(&counts);
    uint8_t value = 0;
    for (; bit != end; ++bit) {
        int16_t count = *reinterpret_cast<const int16_t*>(fields + bit->CountOffset);
        value = uint8_t(value | ((count >> bit->SourceBit) & 1) << bit->Position);
    }
    return value;
}

void program_crtc_timing(const TimingRecord& timing, const Placement& placement) {
    const CrtcCounts counts = encode_crtc_counts(timing);
    crtc_unprotect();
    crtc_write(CrtcHTotal, uint8_t(counts.HTotal));
    crtc_write(CrtcHDispEnd, uint8_t(counts.HDispEnd));
    crtc_write(CrtcHBlankStart, uint8_t(counts.HBlankStart));

    uint32_t hblank_end = uint32_t(counts.HBlankEnd);
    uint32_t blank = copy_bits(crtc_read(CrtcHBlankEnd), 0, hblank_end, 0, HBlankEndBits);
    blank = copy_bits(blank, CrtcSkewBit, uint32_t(placement.HorizontalDispDelay), 0, SkewBits);
    blank = copy_bit(blank, CrtcVerticalRetraceAccessBit, 1, 0);
    crtc_write(CrtcHBlankEnd, uint8_t(blank));
    crtc_write_bit(CrtcHSyncEnd, HSyncEndBlankBit5, hblank_end, 5);

    crtc_write(CrtcHSyncStart, uint8_t(counts.HSyncStart));
    uint32_t sync = copy_bits(crtc_read(CrtcHSyncEnd), 0, uint32_t(counts.HSyncEnd), 0, HSyncEndBits);
    sync = copy_bits(sync, CrtcSkewBit, uint32_t(placement.HorizontalSyncDelay), 0, SkewBits);
    crtc_write(CrtcHSyncEnd, uint8_t(sync));

    crtc_write(CrtcVTotal, uint8_t(counts.VTotal));
    crtc_write(CrtcVDispEnd, uint8_t(counts.VDispEnd));
    uint32_t vblank_start = uint32_t(counts.VBlankStart);
    crtc_write(CrtcVBlankStart, uint8_t(vblank_start));
    crtc_write_bit(CrtcMaxScanLine, MaxScanVBlankStartBit9, vblank_start, 9);
    crtc_write(CrtcVBlankEnd, uint8_t(counts.VBlankEnd));
    crtc_write(CrtcVSyncStart, uint8_t(counts.VSyncStart));
    // Bits 8 and 9 of the vertical counts in one write, after their low bytes; bit 4
    // (bit 8 of the line compare) stays.
    crtc_write(CrtcOverflow,
               uint8_t((crtc_read(CrtcOverflow) & OverflowLineCompareMask) |
                       extension_value(counts, OverflowBits,
                                       OverflowBits + sizeof OverflowBits / sizeof *OverflowBits)));

    uint8_t retrace_end = crtc_read(CrtcVSyncEnd);
    crtc_write(CrtcVSyncEnd,
               uint8_t((retrace_end & ~VSyncEndMask) | (counts.VSyncEnd & VSyncEndMask)));

    crtc_write_bit(CrtcMaxScanLine, CrtcDoubleScanBit, 0, 0);
}

void program_extended_crtc(const TimingRecord& timing) {
    const CrtcCounts counts = encode_crtc_counts(timing);
    uint8_t horizontal = extension_value(counts, HorizontalExtensionBits,
                                         HorizontalExtensionBits + sizeof HorizontalExtensionBits /
                                                                       sizeof *HorizontalExtensionBits);
    uint8_t vertical = extension_value(counts, VerticalExtensionBits,
                                       VerticalExtensionBits + sizeof VerticalExtensionBits /
                                                                   sizeof *VerticalExtensionBits);
    crtc_write(CrtcHorizontalExtension, horizontal);
    crtc_write(CrtcVerticalExtension, vertical);
}

void set_sync_polarity(int16_t hsync_negative, int16_t vsync_negative) {
    uint32_t misc = copy_bit(misc_read(), MiscHSyncNegativeBit, hsync_negative != 0, 0);
    misc_write(uint8_t(copy_bit(misc, MiscVSyncNegativeBit, vsync_negative != 0, 0)));
}
