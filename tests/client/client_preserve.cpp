// The caller's own state across INT 10h: the high halves of its 32-bit registers,
// ESP's high word, FS, GS, its flags and its x87 state must come back as they went in,
// whether the call is passed on or handled.
#include "tests/client/client_preserve.h"
#include "hw/platform.h"
#include "platform/dos/segment_access.h"
#include "tests/client/client.h"
#include "transient/console_print.h"

namespace {
constexpr uint16_t FlagsMask = 0x0FD5;        // CF PF AF ZF SF TF IF DF OF
constexpr uint16_t TestControlWord = 0x0B7F;  // extended precision, rounding up
constexpr uint16_t TestFs = 0x1357;
constexpr uint16_t TestGs = 0x2468;
uint8_t buffer[512];

char faults[160];
uint16_t fault_length;

void note(const char* what) {
    if (fault_length != 0 && fault_length < sizeof faults - 1) faults[fault_length++] = ' ';
    while (*what != '\0' && fault_length < sizeof faults - 1) faults[fault_length++] = *what++;
    faults[fault_length] = '\0';
}

void compare_high(const char* name, uint32_t before, uint32_t after) {
    if ((before >> 16) != (after >> 16)) note(name);
}

bool same_bytes(uint16_t offset, uint16_t count) {
    for (uint16_t i = 0; i < count; ++i)
        if (call_before.Fpu[offset + i] != call_after.Fpu[offset + i]) return false;
    return true;
}

struct Case {
    const char* Name;
    uint16_t AX, BX, CX, DX;
};

const Case Cases[] = {
    {"00h 03h, mode 3 (handled)", 0x0003, 0, 0, 0},
    {"0Fh, get mode (passed on)", 0x0F00, 0, 0, 0},
    {"4F03h (taken, the BIOS answers)", 0x4F03, 0, 0, 0},
    {"4F05h (passed on)", 0x4F05, 0x0001, 0, 0},
    {"4F00h (handled)", 0x4F00, 0, 0, 0},
    {"4F01h 122h (handled)", 0x4F01, 0, 0x0122, 0},
    {"4F02h 4122h (handled)", 0x4F02, 0x4122, 0, 0},
    {"4F06h get (handled)", 0x4F06, 0x0001, 0, 0},
    {"4F07h set (handled)", 0x4F07, 0x0000, 8, 2},
    {"4F07h get (handled)", 0x4F07, 0x0001, 0, 0},
};
}  // namespace

void prepare_call(uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx, uint16_t flags) {
    call_before.EAX = 0xA1A10000u | ax;
    call_before.EBX = 0xB2B20000u | bx;
    call_before.ECX = 0xC3C30000u | cx;
    call_before.EDX = 0xD4D40000u | dx;
    call_before.ESI = 0xE5E50000u;
    call_before.EDI = 0xF6F60000u | uint16_t(uintptr_t(buffer));
    call_before.EBP = 0x17170000u;
    call_before.ESP = 0x5A5A0000u;
    call_before.DS = call_before.ES = program_segment();
    call_before.FS = TestFs;
    call_before.GS = TestGs;
    call_before.Flags = flags;
    call_before.ControlWord = TestControlWord;
}

const char* preservation_faults() {
    fault_length = 0;
    faults[0] = '\0';
    compare_high("EAX", call_before.EAX, call_after.EAX);
    compare_high("EBX", call_before.EBX, call_after.EBX);
    compare_high("ECX", call_before.ECX, call_after.ECX);
    compare_high("EDX", call_before.EDX, call_after.EDX);
    compare_high("ESI", call_before.ESI, call_after.ESI);
    compare_high("EDI", call_before.EDI, call_after.EDI);
    compare_high("EBP", call_before.EBP, call_after.EBP);
    compare_high("ESP", call_before.ESP, call_after.ESP);
    if (call_before.FS != call_after.FS) note("FS");
    if (call_before.GS != call_after.GS) note("GS");
    if ((call_before.Flags & FlagsMask) != (call_after.Flags & FlagsMask)) note("flags");
    if (!same_bytes(FpuControlWord, 2)) note("x87-control-word");
    if (!same_bytes(FpuStatusWord, 2) || !same_bytes(FpuTagWord, 2)) note("x87-status");
    if (!same_bytes(FpuRegisters, FpuRegistersSize)) note("x87-registers");
    return faults;
}

// Every case twice: with the carry and direction flags clear, and with both set.
void command_preservation(const char* const*) {
    const uint16_t flag_sets[] = {0x0202, 0x0603};
    for (const Case& c : Cases)
        for (uint16_t flags : flag_sets) {
            prepare_call(c.AX, c.BX, c.CX, c.DX, flags);
            preserved_int10();
            const char* found = preservation_faults();
            if (*found == '\0')
                console_print("preserved: %s, flags %x\n", c.Name, flags);
            else
                console_print("CHANGED: %s, flags %x: %s\n", c.Name, flags, found);
        }
}

// The caller's state across timer ticks, one of which may re-time Mode X with the
// clock search on the x87.
void command_tick_preservation(const char* const*) {
    prepare_call(0x1234, 0x5678, 0x9ABC, 0xDEF0, 0x0203);
    preserved_ticks();
    const char* found = preservation_faults();
    bool registers = uint16_t(call_after.EAX) == 0x1234 && uint16_t(call_after.EBX) == 0x5678 &&
                     uint16_t(call_after.ECX) == 0x9ABC && uint16_t(call_after.EDX) == 0xDEF0;
    console_print("across ticks: registers %s, caller state %s\n", registers ? "as set" : "CHANGED",
                  *found == '\0' ? "preserved" : found);
}
