// The driver's screen set-up and drawing. The line length comes from the mode
// information (LinBytesPerScanLine for a VBE 3.0 driver on the linear frame buffer,
// BytesPerScanLine otherwise) unless the lines are to be wider, when 4F06h sets them
// and its answer is taken as it comes, the lines that fit capped by video memory. A
// banked screen writes through the window that the attributes say is writable and
// moves it with 4F05h, in the window's granules, only when a pixel lies outside it.
#include "hw/vga_ports.h"
#include "vesa_internal.h"

namespace {

constexpr uint16_t ExtraVirtualPixels = 32;
constexpr uint8_t Pages = 2;
constexpr uint8_t WindowWritable = 0x05;  // exists, writable
constexpr uint16_t KilobyteShift = 10;
constexpr uint8_t PaletteColours = 16;
constexpr uint8_t PaletteEntryBytes = 4;

// Why the driver gave up, as reported.
enum Refusal : uint8_t {
    OldBios = 1,
    NotFound,
    NoLinear,
    NoBanked,
    TooLittleMemory,
    SetFailed,
    WidthRefused,
    TooSmall,
    NoPmTable,
    NoWindow,
};

bool refuse(uint16_t mode, Refusal why) {
    report(mode, "refused", why);
    return false;
}

uint8_t driver_version(VesaDriver driver) {
    switch (driver) {
    case VesaDriver::Vesa1: return 1;
    case VesaDriver::Vesa3: return 3;
    default: return 2;
    }
}

uint8_t status_of(const ClientRegisters& r) { return uint8_t(r.EAX >> 8); }

void palette_colour(uint8_t i, uint8_t rgb[3]) {
    rgb[0] = uint8_t((i * 4) & 0x3F);
    rgb[1] = uint8_t(63 - i * 4);
    rgb[2] = uint8_t(i * 2 + 1);
}

}  // namespace

bool open_screen(const VesaRun& run, const ControllerInfo& info, uint16_t listed, Screen& screen) {
    static ModeInfoBlock listed_info;
    bool described = read_mode_info(listed, listed_info);
    uint8_t depth = listed_info.BitsPerPixel == 8 ? 8 : 16;
    uint8_t version = driver_version(run.Driver);
    if (info.Version < uint16_t(version << 8)) return refuse(listed, OldBios);
    // A standard number is taken as it is, if the BIOS describes it at all.
    uint16_t mode = run.StandardNumbers ? (described ? listed : 0)
                                        : find_mode(info, listed_info.XResolution,
                                                    listed_info.YResolution, depth, version);
    report(listed, "found", mode);
    if (mode == 0) return refuse(listed, NotFound);

    ModeInfoBlock& m = screen.Info;
    read_mode_info(mode, m);
    screen.Mode = listed;
    screen.Width = m.XResolution;
    screen.Height = m.YResolution;
    screen.BytesPerPixel = uint8_t(depth / 8);
    screen.FrameBuffer = m.PhysBasePtr;
    bool linear = run.Driver == VesaDriver::Vesa2Linear ||
                  (run.Driver == VesaDriver::Vesa3 && (m.ModeAttributes & LinearAttribute));
    screen.Linear = linear;
    if (linear && !(m.ModeAttributes & LinearAttribute)) return refuse(listed, NoLinear);
    if (!linear && (m.ModeAttributes & NoWindowAttribute)) return refuse(listed, NoBanked);
    uint16_t virtual_width = uint16_t(screen.Width + (run.VirtualWidth ? ExtraVirtualPixels : 0));
    if (uint32_t(virtual_width) * screen.Height * Pages * screen.BytesPerPixel > info.MemoryBytes)
        return refuse(listed, TooLittleMemory);

    ClientRegisters set;
    set.EAX = VbeSetMode;
    set.EBX = uint16_t(mode | (linear ? VbeLinearFrameBuffer : 0) | (run.KeepMemory ? VbeKeepMemory : 0));
    machine::int10(set);
    report(listed, "set.ax", uint16_t(set.EAX));
    if (status_of(set) != VbeStatusOk) return refuse(listed, SetFailed);

    uint16_t bytes_per_line = (version >= 3 && linear) ? m.LinBytesPerScanLine : m.BytesPerScanLine;
    report(listed, "bpl", bytes_per_line);
    uint32_t width = uint32_t(virtual_width) * screen.BytesPerPixel;
    if (width < bytes_per_line) width = bytes_per_line;
    uint32_t lines;
    if (width <= bytes_per_line) {
        lines = info.MemoryBytes / width;
    } else {
        ClientRegisters length;
        length.EAX = VbeScanLineLength;
        length.EBX = 0x00;
        length.ECX = width / screen.BytesPerPixel;
        machine::int10(length);
        if (status_of(length) != VbeStatusOk || width > uint16_t(length.EBX))
            return refuse(listed, WidthRefused);
        width = uint16_t(length.EBX);
        lines = uint16_t(length.EDX);
        if (lines > info.MemoryBytes / width) lines = info.MemoryBytes / width;
    }
    screen.Pitch = uint16_t(width);
    screen.Lines = lines;
    report(listed, "pitch", screen.Pitch);
    report(listed, "lines", lines);
    if (width / screen.BytesPerPixel < screen.Width || lines < uint32_t(screen.Height) * Pages)
        return refuse(listed, TooSmall);

    screen.PmTable = false;
    if (version >= 2) {
        ClientRegisters pm;
        pm.EAX = VbePmInterface;
        machine::int10(pm);
        screen.PmTable = status_of(pm) == VbeStatusOk;
        report(listed, "pm", screen.PmTable);
        if (!screen.PmTable && !run.WithoutPmTable) return refuse(listed, NoPmTable);
    }
    if (!linear) {
        if ((m.WinAAttributes & WindowWritable) == WindowWritable)
            screen.Window = 0;
        else if ((m.WinBAttributes & WindowWritable) == WindowWritable)
            screen.Window = 1;
        else
            return refuse(listed, NoWindow);
        screen.WindowBase = uint32_t(screen.Window ? m.WinBSegment : m.WinASegment) << 4;
        screen.Granularity = uint32_t(m.WinGranularity) << KilobyteShift;
        report(listed, "granularity", screen.Granularity);
    }
    report(listed, "linear", linear);
    report(listed, "attributes", m.ModeAttributes);
    // The library schedules flips (4F07h BL = 02h, 04h) only where the mode says the
    // hardware triple-buffers.
    report(listed, "triple", version >= 3 && (m.ModeAttributes & TripleBufferAttribute) != 0);
    return true;
}

void pattern_line(const Screen& screen, uint8_t page, uint16_t line, uint8_t* bytes) {
    uint16_t key = uint16_t(line * 0x9E37u + page * 0x5A5Bu + screen.Mode * 0x03F1u + 1);
    for (uint16_t x = 0; x < screen.Width; ++x, key = uint16_t(key + 0x0101u)) {
        if (screen.BytesPerPixel == 1) {
            bytes[x] = uint8_t(key ^ (key >> 8));
        } else {
            bytes[2 * x] = uint8_t(key);
            bytes[2 * x + 1] = uint8_t(key >> 8);
        }
    }
}

// A banked line goes out in pieces that end where the window's granule does.
void draw_page(const Screen& screen, uint8_t page) {
    static uint8_t bytes[MaxLineBytes];
    uint16_t line_bytes = uint16_t(screen.Width * screen.BytesPerPixel);
    uint32_t bank = 0xFFFFFFFF;
    uint16_t window_errors = 0;
    for (uint16_t y = 0; y < screen.Height; ++y) {
        pattern_line(screen, page, y, bytes);
        uint32_t offset = (uint32_t(page) * screen.Height + y) * screen.Pitch;
        if (screen.Linear) {
            machine::phys_write(screen.FrameBuffer + offset, bytes, line_bytes);
            continue;
        }
        for (uint16_t done = 0; done < line_bytes;) {
            uint32_t at = offset + done;
            uint32_t wanted = at / screen.Granularity;
            if (wanted != bank) {
                ClientRegisters w;
                w.EAX = VbeWindowControl;
                w.EBX = screen.Window;
                w.EDX = wanted;
                machine::int10(w);
                if (status_of(w) != VbeStatusOk) ++window_errors;
                bank = wanted;
            }
            uint32_t in_window = at - bank * screen.Granularity;
            uint32_t piece = screen.Granularity - in_window;
            if (piece > uint32_t(line_bytes - done)) piece = uint32_t(line_bytes - done);
            machine::phys_write(screen.WindowBase + in_window, bytes + done, uint16_t(piece));
            done = uint16_t(done + piece);
        }
    }
    if (!screen.Linear)
        report(screen.Mode, page ? "draw1.windowerrors" : "draw0.windowerrors", window_errors);
}

// 4F09h, and the DAC's ports where the BIOS has no palette function, as the library's
// VBE 1.x driver always does; then read back through the ports.
void set_palette(const Screen& screen) {
    FarAddress table = machine::buffer();
    for (uint8_t i = 0; i < PaletteColours; ++i) {
        uint8_t rgb[3];
        palette_colour(i, rgb);
        for (uint8_t c = 0; c < 3; ++c)
            machine::far_write8(
                FarAddress{uint16_t(table.Offset + i * PaletteEntryBytes + 2 - c), table.Segment},
                rgb[c]);
        machine::far_write8(
            FarAddress{uint16_t(table.Offset + i * PaletteEntryBytes + 3), table.Segment}, 0);
    }
    ClientRegisters p;
    p.EAX = VbePaletteData;
    p.EBX = 0x00;
    p.ECX = PaletteColours;
    p.EDX = 0;
    p.ES = table.Segment;
    p.EDI = table.Offset;
    machine::int10(p);
    report(screen.Mode, "palette.ax", uint16_t(p.EAX));
    if (status_of(p) != VbeStatusOk) {
        machine::out8(DacWriteIndexPort, 0);
        for (uint8_t i = 0; i < PaletteColours; ++i) {
            uint8_t rgb[3];
            palette_colour(i, rgb);
            for (uint8_t c = 0; c < 3; ++c) machine::out8(DacDataPort, rgb[c]);
        }
    }
    machine::out8(DacReadIndexPort, 0);
    uint8_t wrong = 0;
    for (uint8_t i = 0; i < PaletteColours; ++i) {
        uint8_t rgb[3];
        palette_colour(i, rgb);
        for (uint8_t c = 0; c < 3; ++c)
            if (machine::in8(DacDataPort) != rgb[c]) ++wrong;
    }
    report(screen.Mode, "palette.wrong", wrong);
}
