// VBE calls as a game makes them: controller information with its mode list, mode
// information, display start with the retrace wait. The information comes
// back as key=value lines.
#include "hw/platform.h"
#include "hw/vbe.h"
#include "hw/vga_ports.h"
#include "tests/client/client.h"
#include "tests/client/client_fields.h"
#include "transient/console_print.h"

namespace {
constexpr uint16_t MaxListedModes = 128;
constexpr uint16_t ModeListEnd = 0xFFFF;
// What 4F01h's buffer holds before the call: a refused mode must leave it so.
constexpr uint8_t Untouched = 0xEE;

VbeInfoBlock controller_info;
ModeInfoBlock mode_info;

BiosRegs video_call_es_di(uint16_t ax, uint16_t cx, void* buffer) {
    BiosRegs regs = bios_regs();
    regs.EAX = ax;
    regs.ECX = cx;
    regs.EDI = uint16_t(uintptr_t(buffer));
    bios_interrupt(VideoVector, &regs);
    return regs;
}
}  // namespace

void command_vbe(const char* const*) {
    controller_info = VbeInfoBlock{};
    BiosRegs r = video_call_es_di(VbeControllerInfo, 0, &controller_info);
    out_field_hex("vbe.status", uint16_t(r.EAX), 4);
    if (uint16_t(r.EAX) != VbeSuccess) return;
    const char* s = controller_info.VbeSignature;
    console_print("vbe.signature=%c%c%c%c\n", s[0], s[1], s[2], s[3]);
    out_field_hex("vbe.version", controller_info.VbeVersion, 4);
    out_field_hex("vbe.memory", controller_info.TotalMemory, 4);
    FarAddress list = controller_info.VideoModePtr;
    out_text("vbe.modes=");
    for (uint16_t i = 0; i < MaxListedModes; ++i) {
        uint16_t mode = far_read16(FarAddress{uint16_t(list.Offset + 2 * i), list.Segment});
        if (i != 0) out_text(" ");
        out_hex(mode, 4);
        if (mode == ModeListEnd) break;
    }
    out_end_line();
}

void command_info(const char* const* args) {
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&mode_info);
    for (uint16_t i = 0; i < sizeof mode_info; ++i) bytes[i] = Untouched;
    BiosRegs r = video_call_es_di(VbeModeInfo, uint16_t(parse_hex(args[0])), &mode_info);
    out_field_hex("info.status", uint16_t(r.EAX), 4);
    bool untouched = true;
    for (uint16_t i = 0; i < sizeof mode_info; ++i) untouched = untouched && bytes[i] == Untouched;
    if (untouched) {
        out_text("info.buffer=untouched\n");
        return;
    }
    out_field_hex("info.attributes", mode_info.ModeAttributes, 4);
    out_field_dec("info.pitch", mode_info.BytesPerScanLine);
    out_field_dec("info.width", mode_info.XResolution);
    out_field_dec("info.height", mode_info.YResolution);
    out_field_dec("info.bpp", mode_info.BitsPerPixel);
    out_field_dec("info.pages", mode_info.NumberOfImagePages);
    out_field_dec("info.granularity", mode_info.WinGranularity);
}

// VBE 4F07h with the subfunction in BL.
void command_display_start(const char* const* args) {
    BiosRegs r = video_call(VbeDisplayStart, uint16_t(parse_hex(args[0])), 0, 0);
    out_field_hex("start.ax", uint16_t(r.EAX), 4);
}

// 4F07h with BL=80h returns once the next vertical retrace has begun: called outside
// a retrace, it comes back with input status 1 showing one.
void command_retrace(const char* const*) {
    const uint16_t tries = 8;
    uint16_t in_retrace = 0;
    for (uint16_t i = 0; i < tries; ++i) {
        while (port_read8(InputStatus1Port) & VerticalRetrace) continue;
        video_call(VbeDisplayStart, 0x0080, 0, 0);
        if (port_read8(InputStatus1Port) & VerticalRetrace) ++in_retrace;
    }
    console_print("4f07 80: in retrace on return %d of %d times\n", in_retrace, tries);
}
