/*
 * Judges user timings with check_timing and prints why one fails. user_timing_accepted answers for
 * a single timing before it is added, while recheck_user_timings goes over the added modes already
 * in the table and sets whether each is withheld. Both take the true interlace option from the
 * program's own block, so that block must hold the wanted options before either is called.
 */
#include "transient/user_timing_check.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"
#include "timing/timing_check.h"
#include "transient/console_print.h"
#include "transient/monitor_option.h"
#include "transient/rate_text.h"

namespace {

constexpr double HzPerKHz = 1000;

// The rate of the fields, as QVTUNE names it, for an interlaced timing.
void print_rates(const TimingCheck& check, const TimingRecord& timing) {
    console_print("line rate ");
    print_tenths(check.Rates.LineHz);
    console_print(" Hz, %s rate ", timing.Interlace ? "field" : "frame");
    print_hundredths(check.Rates.FrameHz);
    console_print(" Hz");
}

void print_reason(const TimingCheck& check, const TimingRecord& timing,
                  const MonitorRange* monitor) {
    if (const char* shape = timing_shape_text(check.Fault)) {
        console_print("%s", shape);
    } else if (check.Fault == TimingFault::Clock) {
        console_print("the card makes no clock near %lu Hz (the nearest is %lu Hz)",
                      uint32_t(timing.DotClockHZ), uint32_t(check.ClockHz));
    } else {
        // A fault of neither shape nor clock is reported as a rate outside the range. This branch
        // dereferences monitor, so it needs a range in force.
        print_rates(check, timing);
        console_print(", outside the monitor's ");
        print_range_rates(*monitor);
        console_print(" (0.5% either way)");
    }
}

// refusal (given the picture's width and height), the reason, then refusal_end.
void print_refusal(const TimingCheck& check, const TimingRecord& timing,
                   const MonitorRange* monitor, const char* refusal, const char* refusal_end) {
    console_print(refusal, timing.Width, timing.Height);
    print_reason(check, timing, monitor);
    console_print("%s", refusal_end);
}

TimingCheck check_in_force(const TimingRecord& timing, const MonitorRange* monitor) {
    return check_timing(timing, monitor, program_state().Block.Options.TrueInterlace);
}

}  // namespace

uint16_t user_timing_accepted(const TimingRecord& timing, const MonitorRange* monitor,
                              const char* refusal, const char* refusal_end) {
    TimingCheck check = check_in_force(timing, monitor);
    if (check.Fault != TimingFault::None) {
        print_refusal(check, timing, monitor, refusal, refusal_end);
        return 0;
    }
    // With a monitor given, its own range has been part of the check, so the standard line rates
    // matter only without one.
    if (monitor == nullptr && check.Standard == 0) {
        console_print("Warning: %dx%d taken with a line rate of ", timing.Width, timing.Height);
        print_tenths(check.Rates.LineHz);
        console_print(" Hz, outside %d-%d kHz\n", int16_t(StandardLineRateMin / HzPerKHz),
                      int16_t(StandardLineRateMax / HzPerKHz));
    }
    return 1;
}

void recheck_user_timings() {
    ModeEntry* slots = program_state().Block.Modes.Slot;
    const MonitorRange* monitor = monitor_in_force();
    // The first slot without a mode number ends the walk, so the slots in use must lie together at
    // the front of the table.
    for (uint16_t i = 0; i < ModeSlots && slots[i].ModeNumber != NoMode; ++i) {
        const ModeEntry& slot = slots[i];
        // Modes numbered below the added ones are passed over, and their withheld state is not
        // touched.
        if (slot.ModeNumber < FirstAddedMode) continue;
        TimingRecord timing{};
        mode_entry_to_timing(timing, slot);
        TimingCheck check = check_in_force(timing, monitor);
        bool withheld = check.Fault != TimingFault::None;
        // The two depths of a size share one timing: its 8-bit slot names it.
        if (withheld && slot.BitsPerPixel == 8)
            print_refusal(check, timing, monitor, "User timing %dx%d withheld: ", "\n");
        // Written on a pass as well as on a failure, which is how a slot withheld under an earlier
        // monitor is offered again. It is done for each depth's slot, though only the 8-bit one
        // prints a message.
        mode_table_withhold(i, withheld ? 1 : 0);
    }
}
