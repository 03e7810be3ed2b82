// The video BIOS services as a program uses them: the VBE controller and mode
// information, mode sets, text output, and waiting for timer ticks.
#include "client_console.h"
#include "far_memory.h"
#include "interrupt_call.h"
#include "probe.h"

namespace {

constexpr uint16_t VbeStatusOk = 0x004F;
constexpr uint16_t ControllerInfoBytes = 512;
constexpr uint16_t ModeInfoBytes = 256;
// VbeInfoBlock
constexpr uint16_t VbeVersion = 4;
constexpr uint16_t VbeModeList = 14;
constexpr uint16_t VbeTotalMemory = 18;
constexpr uint16_t MaxListedModes = 100;
constexpr uint16_t ModeListEnd = 0xFFFF;
// ModeInfoBlock
constexpr uint16_t ModeAttributes = 0;
constexpr uint16_t ModeBytesPerScanLine = 16;
constexpr uint16_t ModeXResolution = 18;
constexpr uint16_t ModeYResolution = 20;
constexpr uint16_t ModeBitsPerPixel = 25;
constexpr uint16_t ModeImagePages = 29;
constexpr uint16_t FirstVbeMode = 0x100;

constexpr uint16_t BiosDataSegment = 0x40;
constexpr uint16_t BiosTickCount = 0x6C;
constexpr uint16_t TextSegment = 0xB800;
constexpr uint8_t TextProbeCharacter = 'Q';
constexpr uint8_t TextProbeAttribute = 0x1F;

uint8_t controller_info[ControllerInfoBytes];
uint8_t mode_info[ModeInfoBytes];

uint16_t word_at(const uint8_t* buffer, uint16_t offset) {
    return uint16_t(buffer[offset] | buffer[offset + 1] << 8);
}

CpuRegisters video_call(uint16_t ax) {
    CpuRegisters r;
    r.EAX = ax;
    return r;
}

}  // namespace

void probe_vbe(uint32_t) {
    for (uint8_t& b : controller_info) b = 0;
    CpuRegisters r = video_call(0x4F00);
    r.EDI = offset_of(controller_info);
    interrupt_10(&r);
    out_field_hex("vbe.status", uint16_t(r.EAX), 4);
    if (uint16_t(r.EAX) != VbeStatusOk) return;
    char signature[5] = {char(controller_info[0]), char(controller_info[1]), char(controller_info[2]),
                         char(controller_info[3]), 0};
    out_text("vbe.signature=");
    out_text(signature);
    out_end_line();
    out_field_hex("vbe.version", word_at(controller_info, VbeVersion), 4);
    out_field_hex("vbe.memory", word_at(controller_info, VbeTotalMemory), 4);
    uint16_t offset = word_at(controller_info, VbeModeList);
    uint16_t segment = word_at(controller_info, VbeModeList + 2);
    out_text("vbe.modes=");
    for (uint16_t i = 0; i < MaxListedModes; ++i) {
        uint16_t mode = far::read16(segment, uint16_t(offset + 2 * i));
        if (i) out_text(" ");
        out_hex(mode, 4);
        if (mode == ModeListEnd) break;
    }
    out_end_line();
}

void probe_mode_info(uint32_t mode) {
    for (uint8_t& b : mode_info) b = 0;
    CpuRegisters r = video_call(0x4F01);
    r.ECX = mode;
    r.EDI = offset_of(mode_info);
    interrupt_10(&r);
    out_field_hex("info.status", uint16_t(r.EAX), 4);
    out_field_hex("info.attributes", word_at(mode_info, ModeAttributes), 4);
    out_field_dec("info.pitch", word_at(mode_info, ModeBytesPerScanLine));
    out_field_dec("info.width", word_at(mode_info, ModeXResolution));
    out_field_dec("info.height", word_at(mode_info, ModeYResolution));
    out_field_dec("info.bpp", mode_info[ModeBitsPerPixel]);
    out_field_dec("info.pages", mode_info[ModeImagePages]);
}

void probe_set_mode(uint32_t mode) {
    CpuRegisters r = video_call(mode < FirstVbeMode ? uint16_t(mode) : uint16_t(0x4F02));
    r.EBX = mode;
    interrupt_10(&r);
    out_field_hex("set.ax", uint16_t(r.EAX), 4);
    out_field_hex("set.bx", uint16_t(r.EBX), 4);
}

// VBE 4F07h with the subfunction as argument, the first pixel of the first line.
void probe_display_start(uint32_t subfunction) {
    CpuRegisters r = video_call(0x4F07);
    r.EBX = subfunction;
    interrupt_10(&r);
    out_field_hex("start.ax", uint16_t(r.EAX), 4);
}

// Writes one character with its attribute at the top left through the BIOS and
// reads it back through the BIOS and from the text buffer.
void probe_text(uint32_t) {
    CpuRegisters state = video_call(0x0F00);
    interrupt_10(&state);
    out_field_hex("text.mode", uint8_t(state.EAX), 2);
    out_field_dec("text.columns", uint8_t(state.EAX >> 8));
    CpuRegisters cursor = video_call(0x0200);
    cursor.EBX = 0;
    cursor.EDX = 0;
    interrupt_10(&cursor);
    CpuRegisters write = video_call(0x0900 | TextProbeCharacter);
    write.EBX = TextProbeAttribute;
    write.ECX = 1;
    interrupt_10(&write);
    CpuRegisters read = video_call(0x0800);
    read.EBX = 0;
    interrupt_10(&read);
    out_field_hex("text.readback", uint16_t(read.EAX), 4);
    out_field_hex("text.memory", far::read16(TextSegment, 0), 4);
}

void probe_ticks(uint32_t count) {
    uint16_t start = far::read16(BiosDataSegment, BiosTickCount);
    while (uint16_t(far::read16(BiosDataSegment, BiosTickCount) - start) < count) asm volatile("sti\n\thlt");
    out_field_dec("ticks.waited", uint16_t(far::read16(BiosDataSegment, BiosTickCount) - start));
}
