// Which INT 10h calls the real-mode entry takes, seen from the hook below the system:
// a call it passes on reaches the hook at once, on the caller's stack; a call it takes
// reaches the hook from a private stack or not at all.
#include "hw/platform.h"
#include "tests/client/client.h"
#include "tests/dosbox/taken_call_cases.h"
#include "transient/console_print.h"

namespace {
uint8_t buffer[512];

bool passed_on(uint16_t ax) {
    BiosRegs log = video_call(HookGetLog, 0, 0, 0);
    if (uint16_t(log.ECX) < 2) return false;
    auto word = [&](uint16_t at) { return far_read16(FarAddress{uint16_t(log.EBX + at), log.ES}); };
    return word(0) == ax && stack_level(FarAddress{word(10), word(8)}) < 0;
}
}  // namespace

// args[0]: "on" with the service on, anything else with it off.
void command_taken(const char* const* args) {
    bool on = args[0][0] == 'o' && args[0][1] == 'n';
    for (const TakenCallCase& c : TakenCallCases) {
        video_call(HookClearLog, 0, 0, 0);
        BiosRegs regs = bios_regs();
        regs.EAX = c.AX;
        regs.EBX = c.BX;
        regs.ECX = c.CX;
        regs.EDX = c.DX;
        regs.EDI = uint16_t(uintptr_t(buffer));
        bios_interrupt(VideoVector, &regs);
        bool taken = !passed_on(c.AX);
        bool expected = on && c.Taken;
        console_print("ax=%x %s%s\n", c.AX, taken ? "taken" : "passed on",
                      taken == expected ? "" : ", not as the dispatcher decides");
    }
}
