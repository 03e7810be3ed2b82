#include "hw/platform.h"
#include "installer/reports.h"
#include "resident/program_state.h"

void print_last_modex() {
    const ModeEntry& last = program_state().Block.Modes.Slot[LastModeXSlot];
    console_print("Last ModeX Mode Information\n");
    console_print("Actual Width. %d\n", int(last.Width));
    console_print("Actual Height %d\n", int(last.Height));
    console_print("HTotal....... %d\n", int(last.HTotal));
    console_print("HDispEnd..... %d\n", int(last.HDispEnd));
    console_print("HBlankStart.. %d\n", int(last.HBlankStart));
    console_print("HSyncStart... %d\n", int(last.HSyncStart));
    console_print("HSyncEnd..... %d\n", int(last.HSyncEnd));
    console_print("HBlankEnd.... %d\n", int(last.HBlankEnd));
    console_print("VTotal....... %d\n", int(last.VTotal));
    console_print("VDispEnd..... %d\n", int(last.VDispEnd));
    console_print("VBlankStart.. %d\n", int(last.VBlankStart));
    console_print("VSyncStart... %d\n", int(last.VSyncStart));
    console_print("VSyncEnd..... %d\n", int(last.VSyncEnd));
    console_print("VBlankEnd.... %d\n", int(last.VBlankEnd));
    console_print("DoubleScan... %d\n", int(last.DoubleScan));
    console_print("Interlace.... %d\n", int(last.Interlace));
    console_print("DotClockHZ... %lu\n", uint32_t(last.DotClockHZ));
    console_print("Horz HZ...... %lu\n", uint32_t(last.HorzHZ));
    console_print("Vert HZ...... %lu\n", uint32_t(last.VertHZ));
    wait_key();
}
