// The re-timing tests' card: a simulated PC with the card's BIOS, the mode table
// fresh, and the mode sets and user timings the tests start from.
#pragma once
#include "resident/mode_table.h"
#include "tests/unit/card_fixture.h"
#include "timing/builtin_timings.h"
#include "timing/retime.h"
#include "tests/unit/write_order.h"
#include <cstdint>

class Retime : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        mode_table_init();
    }

    // A mode set by the card's BIOS alone, as it would be without the resident copy.
    void bios_mode(uint16_t ax, uint16_t bx = 0) {
        RegisterFrame regs{};
        regs.AX = ax;
        regs.BX = bx;
        uint16_t flags = sim::FlagInterrupt;
        pc.call_handler(pc.bios_video_handler(), regs, flags);
        pc.clear_port_log();
    }
    uint32_t read(RegGroup group, uint16_t index) {
        switch (group) {
        case RegGroup::Crtc: return pc.crtc(uint8_t(index));
        case RegGroup::Seq: return pc.seq(uint8_t(index));
        case RegGroup::Misc: return pc.misc();
        case RegGroup::Attr: return pc.attr(uint8_t(index));
        case RegGroup::Card: return pc.card_reg(index);
        }
        return 0;
    }

    // A user timing in the table, as the command line puts it there.
    void add_timing(const TimingRecord& t) {
        ModeEntry entry{};
        timing_to_mode_entry(entry, t);
        ASSERT_EQ(mode_table_add(entry), 1);
    }

    void replace_640x200(int32_t dot_clock) {
        TimingRecord t = DefaultTiming;
        t.DotClockHZ = dot_clock;
        add_timing(t);
    }
    // A VGA mode record of 640x200 given the clock, as -#MM puts it there.
    void replace_record_640x200(uint8_t record, int32_t dot_clock) {
        TimingRecord t = DefaultTiming;
        t.DotClockHZ = dot_clock;
        ModeEntry entry{};
        timing_to_mode_entry(entry, t);
        mode_table_set_vga_record(record, entry);
    }
};
