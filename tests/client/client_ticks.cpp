// Timer ticks nested inside the previous timer handler (SLOWTICK.COM below the
// system): on which stack the slow tick and the tick nested in it reached that
// handler. The nested one must arrive on the interrupted stack, below the slow one.
#include "hw/platform.h"
#include "tests/client/client.h"
#include "transient/console_print.h"

namespace {
constexpr uint16_t SlowTickGetLog = 0xF710;
constexpr uint16_t EntrySize = 6;
constexpr uint16_t SlowTick = 1;
}  // namespace

void command_tick_log(const char* const*) {
    BiosRegs log = video_call(SlowTickGetLog, 0, 0, 0);
    uint16_t count = uint16_t(log.ECX);
    FarAddress slow{0, 0};
    for (uint16_t i = 0; i < count; ++i) {
        auto word = [&](uint16_t at) {
            return far_read16(FarAddress{uint16_t(log.EBX + i * EntrySize + at), log.ES});
        };
        FarAddress stack{word(4), word(2)};
        int16_t level = stack_level(stack);
        const char* where = level == 0  ? "the timer stack"
                            : level > 0 ? "a video slot"
                                        : "another stack";
        if (word(0) == SlowTick) {
            slow = stack;
            console_print("slow tick on %s\n", where);
        } else {
            bool below = stack.Segment == slow.Segment && stack.Offset < slow.Offset;
            console_print("nested tick on %s, %s the slow tick\n", where,
                          below ? "below" : "NOT below");
        }
    }
}
