// VBE calls as a game makes them: controller information with its mode list, mode
// information, mode set, display start with the retrace wait.
#include "hw/platform.h"
#include "installer/console_print.h"
#include "hw/vga_ports.h"
#include "tests/client/client.h"

namespace {
uint8_t info[512];
uint8_t mode_info[256];
constexpr uint8_t Untouched = 0xEE;

uint16_t word_at(const uint8_t* block, uint16_t offset)
{
    return uint16_t(block[offset] | block[offset + 1] << 8);
}

uint16_t buffer_offset(const void* buffer) { return uint16_t(uintptr_t(buffer)); }

BiosRegs video_call_es_di(uint16_t ax, uint16_t cx, void* buffer)
{
    BiosRegs regs = bios_regs();
    regs.EAX = ax;
    regs.ECX = cx;
    regs.EDI = buffer_offset(buffer);
    bios_interrupt(0x10, &regs);
    return regs;
}
}

void command_vbe_info(const char* const*)
{
    for (uint8_t& byte : info)
        byte = 0;
    BiosRegs regs = video_call_es_di(0x4F00, 0, info);
    console_print("4f00 ax=%x signature=%c%c%c%c total memory=%x\n", uint16_t(regs.EAX),
                  info[0], info[1], info[2], info[3], word_at(info, 18));
    FarAddress list{word_at(info, 14), word_at(info, 16)};
    console_print("modes");
    for (uint16_t i = 0; i < 128; ++i) {
        uint16_t mode = far_read16(FarAddress{uint16_t(list.Offset + 2 * i), list.Segment});
        if (mode == 0xFFFF)
            break;
        console_print(" %x", mode);
    }
    console_print("\n");
}

void command_mode_info(const char* const* args)
{
    uint16_t mode = parse_hex(args[0]);
    for (uint8_t& byte : mode_info)
        byte = Untouched;
    BiosRegs regs = video_call_es_di(0x4F01, mode, mode_info);
    bool untouched = true;
    for (uint8_t byte : mode_info)
        untouched = untouched && byte == Untouched;
    if (untouched) {
        console_print("4f01 %x ax=%x buffer untouched\n", mode, uint16_t(regs.EAX));
        return;
    }
    console_print("4f01 %x ax=%x size %dx%d bpp %d bytes per line %d pages %d\n", mode,
                  uint16_t(regs.EAX), word_at(mode_info, 0x12), word_at(mode_info, 0x14),
                  mode_info[0x19], word_at(mode_info, 0x10), mode_info[0x1D]);
}

void command_set_vbe_mode(const char* const* args)
{
    uint16_t request = parse_hex(args[0]);
    BiosRegs set = video_call(0x4F02, request, 0, 0);
    BiosRegs current = video_call(0x4F03, 0, 0, 0);
    console_print("4f02 %x ax=%x bx=%x, current mode %x\n", request, uint16_t(set.EAX),
                  uint16_t(set.EBX), uint16_t(current.EBX));
}

// 4F07h with BL=80h returns once the next vertical retrace has begun: called outside
// a retrace, it comes back with input status 1 showing one.
void command_retrace(const char* const*)
{
    const uint16_t tries = 8;
    uint16_t in_retrace = 0;
    for (uint16_t i = 0; i < tries; ++i) {
        while (port_read8(InputStatus1Port) & 0x08)
            continue;
        video_call(0x4F07, 0x0080, 0, 0);
        if (port_read8(InputStatus1Port) & 0x08)
            ++in_retrace;
    }
    console_print("4f07 80: in retrace on return %d of %d times\n", in_retrace, tries);
}
