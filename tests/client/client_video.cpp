// The video BIOS services as a program uses them, read back as key=value lines: the
// VBE controller and mode information, mode sets, text output, and waiting for
// timer ticks.
#include "hw/platform.h"
#include "installer/console_print.h"
#include "hw/vbe.h"
#include "tests/client/client.h"
#include "tests/client/client_fields.h"

namespace {

constexpr uint16_t MaxListedModes = 100;
constexpr uint16_t ModeListEnd = 0xFFFF;
constexpr uint16_t FirstVbeMode = 0x100;

constexpr uint16_t TextSegment = 0xB800;
constexpr uint8_t TextProbeCharacter = 'Q';
constexpr uint8_t TextProbeAttribute = 0x1F;

VbeInfoBlock controller_info;
ModeInfoBlock mode_info;

}  // namespace

void command_vbe(const char* const*) {
    controller_info = VbeInfoBlock{};
    BiosRegs r = bios_regs();
    r.EAX = VbeControllerInfo;
    r.EDI = uint16_t(uintptr_t(&controller_info));
    bios_interrupt(VideoInterrupt, &r);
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
        if (i) out_text(" ");
        out_hex(mode, 4);
        if (mode == ModeListEnd) break;
    }
    out_end_line();
}

void command_info(const char* const* args) {
    mode_info = ModeInfoBlock{};
    BiosRegs r = bios_regs();
    r.EAX = VbeModeInfo;
    r.ECX = parse_hex(args[0]);
    r.EDI = uint16_t(uintptr_t(&mode_info));
    bios_interrupt(VideoInterrupt, &r);
    out_field_hex("info.status", uint16_t(r.EAX), 4);
    out_field_hex("info.attributes", mode_info.ModeAttributes, 4);
    out_field_dec("info.pitch", mode_info.BytesPerScanLine);
    out_field_dec("info.width", mode_info.XResolution);
    out_field_dec("info.height", mode_info.YResolution);
    out_field_dec("info.bpp", mode_info.BitsPerPixel);
    out_field_dec("info.pages", mode_info.NumberOfImagePages);
}

void command_set(const char* const* args) {
    uint16_t mode = parse_hex(args[0]);
    BiosRegs r = video_call(mode < FirstVbeMode ? mode : VbeSetMode, mode, 0, 0);
    out_field_hex("set.ax", uint16_t(r.EAX), 4);
    out_field_hex("set.bx", uint16_t(r.EBX), 4);
}

// VBE 4F07h with the subfunction in BL.
void command_display_start(const char* const* args) {
    BiosRegs r = video_call(VbeDisplayStart, parse_hex(args[0]), 0, 0);
    out_field_hex("start.ax", uint16_t(r.EAX), 4);
}

// Writes one character with its attribute at the top left through the BIOS and
// reads it back through the BIOS and from the text buffer.
void command_text(const char* const*) {
    BiosRegs state = video_call(0x0F00, 0, 0, 0);
    out_field_hex("text.mode", uint8_t(state.EAX), 2);
    out_field_dec("text.columns", uint8_t(state.EAX >> 8));
    video_call(0x0200, 0, 0, 0);
    video_call(0x0900 | TextProbeCharacter, TextProbeAttribute, 1, 0);
    BiosRegs read = video_call(0x0800, 0, 0, 0);
    out_field_hex("text.readback", uint16_t(read.EAX), 4);
    out_field_hex("text.memory", far_read16(FarAddress{0, TextSegment}), 4);
}

void command_ticks(const char* const* args) {
    uint16_t count = parse_hex(args[0]);
    uint32_t start = bios_ticks();
    while (bios_ticks() - start < count) asm volatile("sti\n\thlt");
    out_field_dec("ticks.waited", bios_ticks() - start);
}
