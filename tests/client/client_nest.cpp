// Nested video-service calls through HOOK10.COM, the handler below the system: a
// handled call made from inside the previous handler, and a chain deep enough to use
// every slot and one call more. The hook's log tells on which stack each call reached
// it; the resident copy's bookkeeping must be idle again afterwards.
#include "hw/platform.h"
#include "platform/dos/segment_access.h"
#include "tests/client/client.h"
#include "tests/client/client_preserve.h"
#include "transient/console_print.h"

namespace {
constexpr uint16_t HookReenter = 0x0013;  // a mode set, which the system takes
constexpr uint16_t HookReenterHandled = 0xF700;
constexpr uint16_t HookReenterChain = 0xF701;
constexpr uint16_t LogEntrySize = 16;
constexpr uint16_t ChainDepth = 8;

bool low_halves_as_set(bool except_ax) {
    auto low = [](uint32_t v) { return uint16_t(v); };
    return (except_ax || low(call_after.EAX) == low(call_before.EAX)) &&
           low(call_after.EBX) == low(call_before.EBX) &&
           low(call_after.ECX) == low(call_before.ECX) &&
           low(call_after.EDX) == low(call_before.EDX) &&
           low(call_after.ESI) == low(call_before.ESI) &&
           low(call_after.EDI) == low(call_before.EDI) &&
           low(call_after.EBP) == low(call_before.EBP) && call_after.DS == call_before.DS &&
           call_after.ES == call_before.ES;
}

void print_stack(FarAddress stack) {
    int16_t level = stack_level(stack);
    if (level > 0)
        console_print("video slot %d", level);
    else if (level == 0)
        console_print("timer stack");
    else
        console_print("a stack outside the resident copy");
}

// The hook's log, without the entry of the query itself.
void print_log() {
    BiosRegs log = video_call(HookGetLog, 0, 0, 0);
    uint16_t count = uint16_t(log.ECX);
    for (uint16_t i = 0; i + 1 < count; ++i) {
        FarAddress entry{uint16_t(log.EBX + i * LogEntrySize), log.ES};
        auto word = [&](uint16_t at) {
            return far_read16(FarAddress{uint16_t(entry.Offset + at), entry.Segment});
        };
        console_print("hook got ax=%x bx=%x cx=%x on ", word(0), word(2), word(4));
        print_stack(FarAddress{word(10), word(8)});
        console_print("\n");
    }
}

void report(const char* name, bool registers_as_expected) {
    const char* faults = preservation_faults();
    console_print("%s: ax=%x, registers %s, caller state %s\n", name, uint16_t(call_after.EAX),
                  registers_as_expected ? "as expected" : "CHANGED",
                  *faults == '\0' ? "preserved" : faults);
}
}  // namespace

void command_clear_log(const char* const*) { video_call(HookClearLog, 0, 0, 0); }

void command_log(const char* const*) { print_log(); }

void command_nest(const char* const*) {
    command_clear_log(nullptr);
    prepare_call(HookReenter, HookReenterHandled, 0x2222, 0x3333, 0x0202);
    preserved_int10();
    report("f700", low_halves_as_set(true));
    print_log();
}

void command_chain(const char* const*) {
    command_clear_log(nullptr);
    prepare_call(HookReenter, HookReenterChain, ChainDepth, 0x3333, 0x0202);
    preserved_int10();
    report("f701", low_halves_as_set(false));
    print_log();
}

void command_bookkeeping(const char* const*) {
    const ResidentLayout& at = resident_layout();
    uint16_t segment = resident_segment();
    auto word = [&](uint16_t offset) { return far_read16(FarAddress{offset, segment}); };
    console_print(
        "bookkeeping: depth %d, stack offset %d, saved video stack %x:%x, timer active %d\n",
        far_read8(FarAddress{at.NestingDepth, segment}), word(at.StackOffset),
        word(uint16_t(at.SavedVideoStack + 2)), word(at.SavedVideoStack),
        far_read8(FarAddress{at.TimerActive, segment}));
}
