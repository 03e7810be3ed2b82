// The simulated PC's INT 10h and INT 08h entries of a loaded copy. They keep the same
// bookkeeping in the copy's code segment as the real-mode entries, push the same
// words on the caller's stack and build the same frames in the copy's private stack
// area, laid out by the real entries' own sizes (platform/dos/entry_layout.h), so
// that nesting, stack slots and the flags rule behave as on a PC.
#include "platform/sim/entries.h"
#include "hw/multiplex_interrupt.h"
#include "hw/platform.h"
#include "hw/vga_ports.h"
#include "platform/sim/pc.h"
#include "resident/dispatch.h"
#include "resident/multiplex_answer.h"
#include "resident/program_state.h"
#include "resident/timer_hook.h"

namespace sim {
namespace {

constexpr uint8_t FarReturnOpcode = 0xCB;

// Where the sharing header of the copy's entry holds the handler it chains to.
uint32_t next_handler_at(const ProgramCopy& copy, uint16_t entry_offset) {
    return far_linear(FarAddress{entry_offset, copy.psp}) + offsetof(SharingHeader, NextHandler);
}

void push_word(Pc& pc, FarAddress& sp, uint16_t value) {
    sp.Offset = uint16_t(sp.Offset - 2);
    pc.write16(far_linear(sp), value);
}

uint16_t pop_word(Pc& pc, FarAddress& sp) {
    uint16_t value = pc.read16(far_linear(sp));
    sp.Offset = uint16_t(sp.Offset + 2);
    return value;
}

// ES and DS, then the general registers as PUSHAL stores them, with the caller's ESP
// (the stack as the entry found it) in the ESP slot.
RegisterFrame& push_frame(Pc& pc, FarAddress& sp, const RegisterFrame& regs,
                          FarAddress caller_stack) {
    sp.Offset = uint16_t(sp.Offset - sizeof(RegisterFrame));
    RegisterFrame& frame = *reinterpret_cast<RegisterFrame*>(pc.memory() + far_linear(sp));
    frame = regs;
    frame.ESP = caller_stack.Offset;
    return frame;
}

// POPAL's registers, DS and ES: everything but the ESP slot.
void pop_frame(const RegisterFrame& frame, RegisterFrame& regs) {
    uint32_t esp = regs.ESP;
    regs = frame;
    regs.ESP = esp;
}

// FNSAVE leaves the x87 re-initialised, so the handler starts from a clean unit and
// the interrupted program gets its own registers and control word back from FRSTOR.
void x87_save(Pc& pc, FarAddress area) {
    uint8_t* at = pc.memory() + far_linear(area);
    asm volatile("fnsave %0" : "=m"(*reinterpret_cast<uint8_t(*)[X87_AREA_SIZE]>(at)));
}

void x87_restore(Pc& pc, FarAddress area) {
    uint8_t* at = pc.memory() + far_linear(area);
    asm volatile("frstor %0" : : "m"(*reinterpret_cast<uint8_t(*)[X87_AREA_SIZE]>(at)));
}

// Below the frame at `frame_at`: the x87 area, saved, and FS and GS as 0 where the
// real entry keeps them; the handler's stack starts below both, so it has what it has
// in a slot on DOS. Returns the x87 area.
FarAddress save_caller(Pc& pc, FarAddress frame_at) {
    FarAddress x87_area{uint16_t(frame_at.Offset - X87_AREA_SIZE), frame_at.Segment};
    x87_save(pc, x87_area);
    FarAddress state{uint16_t(x87_area.Offset - CALLER_STATE_SIZE), frame_at.Segment};
    for (uint16_t i = 0; i < CALLER_STATE_SIZE; ++i) pc.write8(far_linear(state) + i, 0);
    pc.set_stack(state);
    return x87_area;
}

}  // namespace

void video_service_entry(Pc& pc, ProgramCopy& copy, RegisterFrame& regs, uint16_t& flags) {
    pc.set_interrupts_enabled(false);
    EntryBookkeeping& entry = copy.entry;
    if (!video_call_taken(copy.state->Block.Options, regs)) {
        // On the caller's stack; the previous handler returns with the entry's flags
        // and the caller gets its own back.
        ++entry.PassedOnCalls;
        uint16_t own = pc.cpu_flags();
        pc.call_handler(chain_target(pc, copy, VideoEntryOffset), regs, own);
        pc.set_interrupts_enabled(false);
        --entry.PassedOnCalls;
        return;
    }
    if (entry.NestingDepth >= VIDEO_MAX_ACTIVE) {
        // No free slot: hand the call to the previous handler as a far jump would,
        // leaving this copy's bookkeeping as it is.
        pc.call_handler(chain_target(pc, copy, VideoEntryOffset), regs, flags);
        return;
    }
    ++entry.NestingDepth;

    FarAddress caller = pc.stack();
    push_word(pc, caller, entry.SavedVideoStack.Segment);
    push_word(pc, caller, entry.SavedVideoStack.Offset);
    entry.SavedVideoStack = caller;

    FarAddress sp{uint16_t(VideoStackTop - entry.StackOffset), copy.psp};
    entry.StackOffset = uint16_t(entry.StackOffset + VIDEO_SLOT_SIZE);
    RegisterFrame& frame = push_frame(pc, sp, regs, entry.SavedVideoStack);
    FarAddress x87_area = save_caller(pc, sp);

    ProgramCopy& interrupted = pc.running_copy();
    pc.set_running_copy(&copy);
    uint16_t handled = dispatch_video_call(frame);
    x87_restore(pc, x87_area);
    if (handled == 0) call_previous_video(frame);
    pc.set_running_copy(&interrupted);

    pop_frame(frame, regs);
    pc.set_interrupts_enabled(false);
    FarAddress saved = entry.SavedVideoStack;
    entry.SavedVideoStack.Offset = pop_word(pc, saved);
    entry.SavedVideoStack.Segment = pop_word(pc, saved);
    pc.set_stack(saved);
    --entry.NestingDepth;
    entry.StackOffset = uint16_t(entry.StackOffset - VIDEO_SLOT_SIZE);
}

// The sync guard's part of the timer entry: one tick in SYNC_GUARD_PERIOD, unless a
// video call or an earlier tick is under way, a look at the registers it watches; true
// when it found a change for the timer hook to judge.
namespace {
bool sync_guard_found_change(Pc& pc, ProgramCopy& copy) {
    ProgramState& state = *copy.state;
    const EntryBookkeeping& entry = copy.entry;
    const ResidentOptions& o = state.Block.Options;
    // Each look starts the period again: a look that cannot be made now (below) is tried
    // at every tick after, the count going on below 0.
    if (o.SyncGuard == 0 || int8_t(--state.SyncGuard.Ticks) > 0) return false;
    if (o.Enabled == 0 || o.VgaHookEnabled == 0) return false;
    if (entry.TimerActive || entry.NestingDepth != 0 || entry.PassedOnCalls != 0) return false;
    ProgramCopy& interrupted = pc.running_copy();
    pc.set_running_copy(&copy);
    sync_guard_look();
    pc.set_running_copy(&interrupted);
    return state.SyncGuard.Ticks == 0;
}
}  // namespace

void timer_entry(Pc& pc, ProgramCopy& copy, RegisterFrame& regs, uint16_t& flags) {
    pc.set_interrupts_enabled(false);
    EntryBookkeeping& entry = copy.entry;
    bool due = copy.state->Block.ModeXCountdown != 0 || sync_guard_found_change(pc, copy);
    if (!due || entry.TimerActive) {
        // Nothing due, or a tick inside the previous timer handler (the one timer stack
        // is in use): the tick goes straight on to the previous handler.
        pc.call_handler(chain_target(pc, copy, TimerEntryOffset), regs, flags);
        return;
    }
    entry.TimerActive = true;
    entry.SavedTimerStack = pc.stack();

    FarAddress sp{TimerStackTop, copy.psp};
    RegisterFrame& frame = push_frame(pc, sp, regs, entry.SavedTimerStack);
    FarAddress x87_area = save_caller(pc, sp);

    ProgramCopy& interrupted = pc.running_copy();
    pc.set_running_copy(&copy);
    timer_tick();
    pc.set_running_copy(&interrupted);
    x87_restore(pc, x87_area);

    pop_frame(frame, regs);
    pc.set_interrupts_enabled(false);
    pc.set_stack(entry.SavedTimerStack);
    entry.TimerActive = false;
}

void multiplex_entry(Pc& pc, ProgramCopy& copy, RegisterFrame& regs, uint16_t& flags) {
    if (regs.AH != copy.state->MultiplexNumber) {
        pc.call_handler(chain_target(pc, copy, MultiplexEntryOffset), regs, flags);
        return;
    }
    if (regs.AL == MULTIPLEX_INSTALLATION_CHECK) {
        regs.AL = MULTIPLEX_IN_USE;
        regs.CX = ProgramVersion;
        regs.DI = MultiplexSignatureOffset;
        regs.DX = copy.psp;
    } else if (regs.AL == MULTIPLEX_CHAINED_INTERRUPTS) {
        regs.AL = MULTIPLEX_HOOK_LIST;
        regs.BX = MultiplexHooksOffset;
        regs.DX = copy.psp;
    } else {
        regs.AL = MULTIPLEX_NOT_IMPLEMENTED;
    }
}

void write_sharing_headers(Pc& pc, const ProgramCopy& copy) {
    for (uint16_t entry : {VideoEntryOffset, TimerEntryOffset, MultiplexEntryOffset}) {
        SharingHeader header{};
        header.Jump[0] = SHARING_JUMP_OPCODE;
        header.Jump[1] = sizeof(SharingHeader) - 2;
        header.Signature = SHARING_SIGNATURE;
        header.ResetJump[0] = SHARING_JUMP_OPCODE;
        header.ResetJump[1] =
            uint8_t(ResetRoutineOffset - (entry + offsetof(SharingHeader, Reserved)));
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&header);
        uint32_t at = far_linear(FarAddress{entry, copy.psp});
        for (uint16_t i = 0; i < sizeof header; ++i) pc.write8(at + i, bytes[i]);
    }
    pc.write8(far_linear(FarAddress{ResetRoutineOffset, copy.psp}), FarReturnOpcode);
}

FarAddress chain_target(const Pc& pc, const ProgramCopy& copy, uint16_t entry_offset) {
    uint32_t at = next_handler_at(copy, entry_offset);
    return FarAddress{pc.read16(at + offsetof(FarAddress, Offset)),
                      pc.read16(at + offsetof(FarAddress, Segment))};
}

void set_chain_target(Pc& pc, const ProgramCopy& copy, uint16_t entry_offset, FarAddress next) {
    uint32_t at = next_handler_at(copy, entry_offset);
    pc.write16(at + offsetof(FarAddress, Offset), next.Offset);
    pc.write16(at + offsetof(FarAddress, Segment), next.Segment);
}

}  // namespace sim

void sync_guard_look() {
    ProgramState& state = program_state();
    SyncGuardState& guard = state.SyncGuard;
    guard.Ticks = SYNC_GUARD_PERIOD;
    uint8_t seen[SYNC_GUARD_WATCHED];
    seen[0] = port_read8(MiscReadPort);
    uint16_t crtc = (seen[0] >> MiscColourBit & 1) != 0 ? CrtcColourPort : CrtcMonoPort;
    uint8_t crtc_index = port_read8(crtc);
    const uint8_t watched_crtc[] = {CrtcHTotal, CrtcVTotal, CrtcOverflow};
    for (uint16_t i = 0; i < sizeof watched_crtc; ++i) {
        port_write8(crtc, watched_crtc[i]);
        seen[1 + i] = port_read8(uint16_t(crtc + 1));
    }
    uint8_t& held = state.Block.SyncsHeld;
    if (held != SYNCS_RUN) {
        port_write8(crtc, CrtcModeControl);
        uint8_t mode_control = port_read8(uint16_t(crtc + 1)) & uint8_t(~SYNC_GUARD_SYNC_ENABLE);
        if (held != SYNCS_HELD) {
            mode_control |= SYNC_GUARD_SYNC_ENABLE;
            held = SYNCS_RUN;
        }
        port_write8(uint16_t(crtc + 1), mode_control);
    }
    port_write8(crtc, crtc_index);
    uint8_t seq_index = port_read8(SeqIndexPort);
    port_write8(SeqIndexPort, SeqClockingMode);
    seen[SYNC_GUARD_WATCHED - 1] = port_read8(SeqDataPort) & SYNC_GUARD_CLOCKING_BITS;
    port_write8(SeqIndexPort, seq_index);
    for (uint16_t i = 0; i < SYNC_GUARD_WATCHED; ++i) {
        if (guard.Seen[i] != seen[i]) guard.Ticks = 0;
        guard.Seen[i] = seen[i];
    }
}

uint8_t video_service_active() {
    const sim::EntryBookkeeping& entry = sim::current_pc().running_copy().entry;
    return (entry.NestingDepth | entry.PassedOnCalls) != 0 ? 1 : 0;
}
