// What the client's commands share: video calls, numbers, the BIOS tick count and the
// resident copy's layout.
#include "hw/platform.h"
#include "hw/vga_ports.h"
#include "platform/dos/entry_layout.h"
#include "platform/dos/segment_access.h"
#include "tests/client/client.h"
#include "transient/console_print.h"

namespace {
constexpr uint16_t BiosDataSegment = 0x0040;
constexpr uint16_t BiosTickCount = 0x006C;
ResidentLayout layout;
}  // namespace

ResidentLayout& resident_layout() { return layout; }

uint16_t resident_segment() { return get_vector(VideoVector).Segment; }

int16_t stack_level(FarAddress stack) {
    if (stack.Segment != resident_segment() || layout.PrivateStackArea == 0) return -1;
    uint16_t area = layout.PrivateStackArea;
    uint16_t video = uint16_t(area + TIMER_STACK_SIZE);
    uint16_t top = uint16_t(area + PRIVATE_STACK_AREA_SIZE);
    if (stack.Offset >= area && stack.Offset < video) return 0;
    if (stack.Offset >= video && stack.Offset < top)
        return int16_t((top - 1 - stack.Offset) / VIDEO_SLOT_SIZE + 1);
    return -1;
}

uint16_t crtc_port() { return (port_read8(MiscReadPort) & 1) != 0 ? CrtcColourPort : CrtcMonoPort; }

uint8_t indexed_read(uint16_t index_port, uint8_t index) {
    port_write8(index_port, index);
    return port_read8(uint16_t(index_port + 1));
}

void indexed_write(uint16_t index_port, uint8_t index, uint8_t value) {
    port_write8(index_port, index);
    port_write8(uint16_t(index_port + 1), value);
}

BiosRegs video_call(uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx) {
    BiosRegs regs = bios_regs();
    regs.EAX = ax;
    regs.EBX = bx;
    regs.ECX = cx;
    regs.EDX = dx;
    bios_interrupt(VideoVector, &regs);
    return regs;
}

uint32_t parse_hex(const char* text) {
    uint32_t value = 0;
    for (; *text != '\0'; ++text) {
        char c = *text;
        uint16_t digit = c >= '0' && c <= '9'   ? c - '0'
                         : c >= 'a' && c <= 'f' ? c - 'a' + 10
                         : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                : 0;
        value = value << 4 | digit;
    }
    return value;
}

uint32_t bios_ticks() {
    set_fs(BiosDataSegment);
    return uint32_t(fs_read16(BiosTickCount + 2)) << 16 | fs_read16(BiosTickCount);
}

void command_layout(const char* const* args) {
    layout.PrivateStackArea = parse_hex(args[0]);
    layout.NestingDepth = parse_hex(args[1]);
    layout.StackOffset = parse_hex(args[2]);
    layout.SavedVideoStack = parse_hex(args[3]);
    layout.TimerActive = parse_hex(args[4]);
}

void command_int10(const char* const* args) {
    uint16_t ax = parse_hex(args[0]), bx = parse_hex(args[1]);
    uint16_t cx = parse_hex(args[2]), dx = parse_hex(args[3]);
    BiosRegs regs = video_call(ax, bx, cx, dx);
    console_print("int 10h ax=%x bx=%x cx=%x dx=%x: ax=%x bx=%x cx=%x dx=%x\n", ax, bx, cx, dx,
                  uint16_t(regs.EAX), uint16_t(regs.EBX), uint16_t(regs.ECX), uint16_t(regs.EDX));
}
