// Installing, reconfiguring and unloading a resident copy: the DOS side of a run once
// its checks have passed.
#include "installer/residency.h"
#include "hw/multiplex_interrupt.h"
#include "hw/platform.h"
#include "hw/video_bios.h"
#include "installer/command_line.h"
#include "installer/hook_chain.h"
#include "installer/option_table.h"
#include "installer/memory_chain.h"
#include "installer/reports.h"
#include "installer/settings_reading.h"
#include "resident/multiplex_answer.h"
#include "resident/program_state.h"
#include "transient/console_print.h"
#include "transient/mode_x_timings.h"
#include "transient/multiplex_client.h"
#include "transient/resident_copy.h"

namespace {

constexpr uint8_t ResidentExitCode = 1;
constexpr uint16_t ParagraphBytes = 16;

bool same_address(FarAddress a, FarAddress b) {
    return a.Offset == b.Offset && a.Segment == b.Segment;
}

// A vector that a copy hooks, and its entry there.
struct HookedVector {
    uint8_t Vector;
    const char* Name;
    FarAddress Entry;
};
// INT 10h, INT 08h and, when the copy took a multiplex number, INT 2Dh last.
constexpr uint8_t HookedVectorCount = HookedVectors;
constexpr uint8_t VideoHookIndex = 0, TimerHookIndex = 1, MultiplexHookIndex = 2;

void own_hooks(HookedVector (&hooks)[HookedVectorCount]) {
    hooks[VideoHookIndex] = HookedVector{VideoVector, "10h", video_entry_address()};
    hooks[TimerHookIndex] = HookedVector{TimerVector, "08h", timer_entry_address()};
    hooks[MultiplexHookIndex] = HookedVector{MultiplexVector, "2Dh", multiplex_entry_address()};
}

// While a monitor is declared, a resident copy with its service and VGA hook on gives
// text mode 3 that monitor's timing; with either off, or unloaded, the card's BIOS
// sends its own 31 kHz one. A run that takes the re-timing away sets its text screen
// while the copy still re-times it, and the CRTC keeps that timing until the next
// mode set.
bool copy_retimes_text(const ResidentBlock& block) {
    return block.Monitor.Preset != NoMonitor && block.Options.Enabled != 0 &&
           block.Options.VgaHookEnabled != 0;
}

constexpr char KeptTextTiming[] = "The screen keeps its 15 kHz timing until the next mode "
                                  "set, which gets the card's own timing.\n";

}  // namespace

void install(uint16_t count, const char* const* words, const MultiplexScan& scan) {
    ProgramState& state = program_state();
    resident_block_defaults(state.Block, program_psp());
    option_defaults(state.Block.Options);
    make_mode_x_timings_for_default_monitor();
    // A file named on the command line stands in for the one beside the program.
    bool named = false;
    for (uint16_t i = 0; i < count; ++i) named = named || words[i][0] == SettingsFileMark;
    if (!named) apply_settings_beside_program();
    if (parse_command_line(count, words) == 0) return;
    state.SyncGuard.Ticks = SYNC_GUARD_PERIOD;
    // Without a free multiplex number the copy stays off INT 2Dh; later runs find it
    // through INT 10h while it is on top there.
    if (scan.FreeFound) take_multiplex_number(scan.FreeNumber);
    // No interrupt may reach a half-installed system: each entry's header holds the
    // handler to chain to before the vector points at the entry.
    paint_private_stacks();
    HookedVector hooks[HookedVectorCount];
    own_hooks(hooks);
    uint8_t hooked = scan.FreeFound ? HookedVectorCount : MultiplexHookIndex;
    interrupts_off();
    for (uint8_t i = 0; i < hooked; ++i) {
        set_next_handler(hooks[i].Entry, get_vector(hooks[i].Vector));
        set_vector(hooks[i].Vector, hooks[i].Entry);
    }
    interrupts_on();
    print_status();
    stay_resident();
}

void stay_resident() {
    // The resident part lies first in the image: everything up to its end stays, the
    // installer and its stack beyond it go back to DOS. DOS keeps using the stack for
    // this call, in memory it frees but does not reuse before the program has ended.
    dos_keep_resident(ResidentExitCode, resident_paragraphs());
}

uint16_t resident_paragraphs() {
    FarAddress end = resident_end();
    return uint16_t(end.Segment + (end.Offset + ParagraphBytes - 1) / ParagraphBytes -
                    program_psp());
}

void read_dbcs_table() {
    ProgramState& state = program_state();
    dos_dbcs_table(state.DbcsLeadTable, state.DbcsQueryStatus);
}

void refuse_resident_copy() {
    // Worded as users and their batch files have always seen it.
    console_print("Unable to unloaded.\n");
}

void serve_resident_copy(FarAddress resident_state, uint16_t count, const char* const* words) {
    ProgramState& state = program_state();
    if (copy_block_out(resident_state) == 0) {
        refuse_resident_copy();
        return;
    }
    bool retimed = copy_retimes_text(state.Block);
    state.Block.Options.UnloadRequest = 0;
    if (parse_command_line(count, words) == 0) return;
    if (state.Block.Options.UnloadRequest != 0) {
        unload_resident_copy(retimed);
        return;
    }
    bool kept = retimed && !copy_retimes_text(state.Block);
    if (kept) video_set_mode(TextMode80x25);
    write_block_back(resident_state);
    if (!kept) {
        print_status();
        return;
    }
    print_status_lines();
    console_print(KeptTextTiming);
}

// The resident copy can only be taken out of the chains when it is still first in
// each: restoring a vector that another program has taken over since would unhook that
// program and leave it calling into freed memory. Its entries lie as far from its PSP
// as ours do from our PSP; its INT 2Dh header holds a handler only when it took a
// multiplex number.
void unload_resident_copy(bool retimed) {
    ProgramState& state = program_state();
    HookedVector hooks[HookedVectorCount];
    FarAddress next[HookedVectorCount];
    own_hooks(hooks);
    for (uint8_t i = 0; i < HookedVectorCount; ++i) {
        hooks[i].Entry.Segment =
            uint16_t(state.Block.ResidentPsp + (hooks[i].Entry.Segment - program_psp()));
        next[i] = next_handler(hooks[i].Entry);
    }
    uint8_t count = far_is_null(next[MultiplexHookIndex]) ? MultiplexHookIndex : HookedVectorCount;
    // Through the copy, while it still re-times text mode 3.
    if (retimed) video_set_mode(TextMode80x25);
    interrupts_off();
    bool on_top = true;
    for (uint8_t i = 0; i < count; ++i)
        on_top = on_top && same_address(get_vector(hooks[i].Vector), hooks[i].Entry);
    if (!on_top) {
        interrupts_on();
        console_print("Unable to unload: another program has hooked the interrupt vectors.\n");
        for (uint8_t i = 0; i < count; ++i)
            if (!same_address(get_vector(hooks[i].Vector), hooks[i].Entry))
                console_print("INT %s is taken over by a program loaded later: unload that "
                              "program first.\n",
                              hooks[i].Name);
        return;
    }
    for (uint8_t i = 0; i < count; ++i)
        if (!far_is_null(next[i])) set_vector(hooks[i].Vector, next[i]);
    interrupts_on();
    if (!retimed) video_set_mode(TextMode80x25);
    console_print("Restored old Int 0x10 at (%p)\n", next[VideoHookIndex]);
    console_print("Restored old Int  0x8 at (%p)\n", next[TimerHookIndex]);
    if (count == HookedVectorCount)
        console_print("Restored old Int 0x2D at (%p)\n", next[MultiplexHookIndex]);
    if (retimed) console_print(KeptTextTiming);
    free_resident_memory(state.Block.ResidentPsp);
}
