// Page flips as the driver makes them, and what the card then scans. The library
// flips with 4F07h BL = 00h (or 80h, at the retrace) to the first line of a page, or,
// with hardware triple buffering, schedules the page's byte address with BL = 02h and
// polls BL = 04h until the flip has happened. Its protected-mode routine takes the
// same address in double words; the client reports that value beside the start the
// card holds. After each flip every line that the video processor fetches (its
// screen height, halved in half mode, from the start address in strides) is placed
// on the page, and the lines that land on it are compared with the pattern.
#include "hw/voodoo_registers.h"
#include "vesa_internal.h"

namespace {

constexpr uint16_t MaxStatusPolls = 1000;
constexpr uint16_t NoLine = 0xFFFF;

struct Flip {
    const char* Key;  // report prefix
    uint8_t Subfunction;
    uint8_t Page;
};
constexpr Flip Flips[] = {{"flip0", 0x00, 1}, {"flip1", 0x80, 0}, {"flip2", 0x02, 1}};

// The whole fetched line, read through the linear frame buffer.
bool line_matches(const Screen& screen, uint32_t offset, uint8_t page, uint16_t line) {
    static uint8_t expected[MaxLineBytes];
    static uint8_t seen[MaxLineBytes];
    uint16_t count = uint16_t(screen.Width * screen.BytesPerPixel);
    pattern_line(screen, page, line, expected);
    machine::phys_read(screen.FrameBuffer + offset, seen, count);
    for (uint16_t i = 0; i < count; ++i)
        if (seen[i] != expected[i]) return false;
    return true;
}

// Report keys are "<flip>.<what>"; the buffer holds one.
void report_flip(const Screen& screen, const char* flip, const char* what, uint32_t value) {
    char key[24];
    uint8_t n = 0;
    for (const char* c = flip; *c; ++c) key[n++] = *c;
    key[n++] = '.';
    for (const char* c = what; *c && n < sizeof key - 1; ++c) key[n++] = *c;
    key[n] = 0;
    report(screen.Mode, key, value);
}

void check_scan(const Screen& screen, const Flip& flip) {
    uint32_t start = machine::card_read(VidDesktopStartAddr) & DisplayStartMask;
    uint32_t stride = machine::card_read(VidDesktopOverlayStride) & DesktopStrideMask;
    uint32_t half = (machine::card_read(VidProcCfg) >> VidProcHalfModeBit) & 1;
    uint32_t lines =
        ((machine::card_read(VidScreenSize) >> ScreenHeightShift) & ScreenSizeFieldMask) >> half;
    uint32_t page_base = uint32_t(flip.Page) * screen.Height * screen.Pitch;
    uint32_t page_bytes = uint32_t(screen.Height) * screen.Pitch;
    uint16_t shown = 0, bad = 0, outside = 0, first_bad = NoLine;
    for (uint32_t k = 0; k < lines; ++k) {
        uint32_t address = start + k * stride;
        if (address < page_base || address - page_base >= page_bytes) {
            ++outside;
            continue;
        }
        uint32_t relative = address - page_base;
        uint16_t line = uint16_t(relative / screen.Pitch);
        if (relative % screen.Pitch != 0 || !line_matches(screen, address, flip.Page, line)) {
            if (first_bad == NoLine) first_bad = uint16_t(k);
            ++bad;
            continue;
        }
        ++shown;
    }
    report_flip(screen, flip.Key, "start", start);
    report_flip(screen, flip.Key, "stride", stride);
    report_flip(screen, flip.Key, "lines", lines);
    report_flip(screen, flip.Key, "shown", shown);
    report_flip(screen, flip.Key, "outside", outside);
    report_flip(screen, flip.Key, "bad", bad);
    report_flip(screen, flip.Key, "firstbad", first_bad);
}

void flip_to(const Screen& screen, const Flip& flip) {
    uint16_t y = uint16_t(flip.Page * screen.Height);
    uint32_t address = uint32_t(y) * screen.Pitch;
    ClientRegisters r;
    r.EAX = VbeDisplayStart;
    r.EBX = flip.Subfunction;
    if (flip.Subfunction == 0x02) {
        r.ECX = address;
    } else {
        r.ECX = 0;
        r.EDX = y;
    }
    machine::int10(r);
    report_flip(screen, flip.Key, "ax", uint16_t(r.EAX));
    report_flip(screen, flip.Key, "pm", address / 4);
    if (flip.Subfunction != 0x02) return;
    uint16_t polls = 0;
    uint16_t flipped = 0;
    while (polls < MaxStatusPolls && flipped == 0) {
        ClientRegisters status;
        status.EAX = VbeDisplayStart;
        status.EBX = 0x04;
        machine::int10(status);
        ++polls;
        if (uint8_t(status.EAX >> 8) != VbeStatusOk) break;
        flipped = uint16_t(status.ECX);
    }
    report_flip(screen, flip.Key, "polls", polls);
    report_flip(screen, flip.Key, "flipped", flipped);
}

}  // namespace

void flip_and_check(const Screen& screen) {
    for (const Flip& flip : Flips) {
        flip_to(screen, flip);
        check_scan(screen, flip);
    }
}

void vesa_client_run(const VesaRun& run) {
    static ControllerInfo info;
    if (!read_controller_info(info)) {
        report(0, "info", 0);
        return;
    }
    report(0, "version", info.Version);
    report(0, "memory", info.MemoryBytes);
    static const uint16_t StandardModes[] = {0x101, 0x111};
    const uint16_t* modes = run.StandardNumbers ? StandardModes : info.Modes;
    uint16_t count = run.StandardNumbers ? sizeof StandardModes / sizeof *StandardModes
                                         : info.ModeCount;
    for (uint16_t i = 0; i < count; ++i) {
        static ModeInfoBlock m;
        if (!run.StandardNumbers &&
            (!read_mode_info(modes[i], m) || (m.BitsPerPixel != 8 && m.BitsPerPixel != 16)))
            continue;
        static Screen screen;
        if (!open_screen(run, info, modes[i], screen)) continue;
        draw_page(screen, 0);
        draw_page(screen, 1);
        if (screen.BytesPerPixel == 1) set_palette(screen);
        flip_and_check(screen);
    }
    ClientRegisters text;
    text.EAX = 0x0003;
    machine::int10(text);
}
