// The VESA client as a command: "vesa N" runs it with driver N & 0Fh (1 VBE 1.x
// banked, 2 VBE 2.0 banked, 3 VBE 2.0 linear, 4 VBE 3.0), on without the
// protected-mode table when N has bit 4, with lines 32 pixels wider than the screen
// when it has bit 5, keeping video memory at the mode sets when it has bit 6, with
// the standard modes 101h and 111h set by number when it has bit 7. Its
// machine: INT 10h through the DOS build's BIOS call, its buffer in this program's
// data, physical memory through a flat GS, the card's registers at the I/O window
// the PCI BIOS reports.
#include "hw/platform.h"
#include "platform/dos/bios_call.h"
#include "tests/client/client.h"
#include "tests/vesa_client/vesa_client.h"
#include "tests/vesa_client/vesa_machine.h"
#include "transient/console_print.h"

extern "C" void enter_flat_gs();

namespace {

constexpr uint16_t BufferBytes = 512;
constexpr uint32_t DriverMask = 0x0F;
constexpr uint32_t WithoutPmTableBit = 0x10;
constexpr uint32_t VirtualWidthBit = 0x20;
constexpr uint32_t KeepMemoryBit = 0x40;
constexpr uint32_t StandardNumbersBit = 0x80;

uint8_t client_buffer[BufferBytes];
uint16_t io_base;
// A BIOS call may load GS; flat access is set up again after each one.
bool flat = false;

void make_flat() {
    if (!flat) enter_flat_gs();
    flat = true;
}

}  // namespace

namespace machine {

void int10(ClientRegisters& r) {
    BiosRegs c = bios_regs();
    c.EAX = r.EAX;
    c.EBX = r.EBX;
    c.ECX = r.ECX;
    c.EDX = r.EDX;
    c.ESI = r.ESI;
    c.EDI = r.EDI;
    c.ES = r.ES;
    bios_interrupt(VideoVector, &c);
    flat = false;
    r.EAX = c.EAX;
    r.EBX = c.EBX;
    r.ECX = c.ECX;
    r.EDX = c.EDX;
    r.ESI = c.ESI;
    r.EDI = c.EDI;
    r.ES = c.ES;
}

FarAddress buffer() { return far_address_of(client_buffer); }
uint8_t far_read8(FarAddress at) { return ::far_read8(at); }
void far_write8(FarAddress at, uint8_t value) { copy_far(at, far_address_of(&value), 1); }

// Double words while four bytes are left, then bytes: a run may start or end anywhere.
void phys_read(uint32_t address, uint8_t* bytes, uint16_t count) {
    make_flat();
    uint16_t i = 0;
    for (; i + 4 <= count; i = uint16_t(i + 4)) {
        uint32_t value;
        asm volatile("movl %%gs:(%1), %0" : "=r"(value) : "r"(address + i) : "memory");
        __builtin_memcpy(bytes + i, &value, 4);
    }
    for (; i < count; ++i) {
        uint8_t value;
        asm volatile("movb %%gs:(%1), %0" : "=q"(value) : "r"(address + i) : "memory");
        bytes[i] = value;
    }
}

void phys_write(uint32_t address, const uint8_t* bytes, uint16_t count) {
    make_flat();
    uint16_t i = 0;
    for (; i + 4 <= count; i = uint16_t(i + 4)) {
        uint32_t value;
        __builtin_memcpy(&value, bytes + i, 4);
        asm volatile("movl %0, %%gs:(%1)" : : "r"(value), "r"(address + i) : "memory");
    }
    for (; i < count; ++i)
        asm volatile("movb %b0, %%gs:(%1)" : : "q"(bytes[i]), "r"(address + i) : "memory");
}

uint8_t in8(uint16_t port) { return port_read8(port); }
void out8(uint16_t port, uint8_t value) { port_write8(port, value); }
uint32_t card_read(uint16_t offset) { return port_read32(uint16_t(io_base + offset)); }
void print(const char* text) { console_print("%s", text); }

}  // namespace machine

void command_vesa(const char* const* args) {
    uint32_t run = parse_hex(args[0]);
    io_base = card_io_base();
    if (io_base == 0) {
        console_print("!client: no card\n");
        return;
    }
    VesaRun options{VesaDriver(run & DriverMask), (run & VirtualWidthBit) != 0,
                    (run & WithoutPmTableBit) != 0, (run & KeepMemoryBit) != 0,
                    (run & StandardNumbersBit) != 0};
    vesa_client_run(options);
}
