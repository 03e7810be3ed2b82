// The platform operations on the host: each one acts on the current simulated PC and
// on the copy of the program that runs there, as the real-mode build acts on the PC
// it runs on and on its own segment.
#include "hw/multiplex_interrupt.h"
#include "hw/platform.h"
#include "hw/vbe.h"
#include "hw/video_bios.h"
#include "platform/sim/entries.h"
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"
#include "platform/sim/sim_fault.h"
#include "resident/program_state.h"

namespace {

constexpr uint32_t SegmentBytes = 0x10000;

sim::ProgramCopy& running() { return sim::current_pc().running_copy(); }

// A software interrupt as the program raises it: the CPU's flags go in with the
// registers, and the record gets back those the handler returns.
void program_interrupt(uint8_t number, BiosRegs& regs) {
    sim::Pc& pc = sim::current_pc();
    regs.Flags = pc.cpu_flags();
    pc.int_call(number, regs, regs.Flags);
}

}  // namespace

ProgramState& program_state() {
    sim::ProgramCopy& copy = running();
    if (copy.state == nullptr) throw sim::Fault("no copy of the program is running");
    return *copy.state;
}

VoodooState& voodoo_state() { return program_state().Voodoo; }

static_assert(sim::StateOffset + sizeof(ProgramState) <= sim::VbeInfoBufferOffset &&
                  sim::VbeInfoBufferOffset + sizeof(VbeInfoBlock) <= sim::PrivateStackAreaOffset,
              "the state, the installer's buffer and the stacks lie apart in a copy's segment");

namespace {

// A record at an offset in the running copy's segment, as on DOS.
template <typename Record> Record& in_running_copy(uint16_t offset) {
    uint16_t psp = running().psp;
    if (psp == 0) throw sim::Fault("no copy of the program is running");
    return *reinterpret_cast<Record*>(sim::current_pc().memory() + (uint32_t(psp) << 4) + offset);
}

}  // namespace

// So that the BIOS call can write it.
VbeInfoBlock& vbe_info_buffer() { return in_running_copy<VbeInfoBlock>(sim::VbeInfoBufferOffset); }

static_assert(sizeof(ResidentBlock) <= sim::PrivateStackAreaSize,
              "a copy of the resident block fits in the private stacks");

ResidentBlock& block_before_line() {
    return in_running_copy<ResidentBlock>(sim::PrivateStackAreaOffset);
}

uint8_t port_read8(uint16_t port) { return sim::current_pc().in8(port); }
void port_write8(uint16_t port, uint8_t value) { sim::current_pc().out8(port, value); }
uint32_t port_read32(uint16_t port) { return sim::current_pc().in32(port); }
void port_write32(uint16_t port, uint32_t value) { sim::current_pc().out32(port, value); }

FarAddress get_vector(uint8_t number) { return sim::current_pc().vector(number); }
void set_vector(uint8_t number, FarAddress address) {
    sim::current_pc().set_vector(number, address);
}
void interrupts_off() { sim::current_pc().set_interrupts_enabled(false); }
void interrupts_on() { sim::current_pc().set_interrupts_enabled(true); }

void call_previous_video(RegisterFrame& frame) {
    sim::Pc& pc = sim::current_pc();
    // The nine 16-bit registers are loaded from the frame and stored back after the
    // call, the frame's upper halves left as they are; the flags the handler returns
    // are dropped, so the CPU keeps its own.
    RegisterFrame regs{};
    for (uint8_t reg = 0; reg < FrameWords; ++reg)
        frame_set(regs, Reg(reg), frame_get(frame, Reg(reg)));
    uint16_t flags = pc.cpu_flags();
    pc.call_handler(sim::chain_target(pc, running(), sim::VideoEntryOffset), regs, flags);
    for (uint8_t reg = 0; reg < FrameWords; ++reg)
        frame_set(frame, Reg(reg), frame_get(regs, Reg(reg)));
}

void call_previous_timer() {
    sim::Pc& pc = sim::current_pc();
    RegisterFrame regs{};
    uint16_t flags = pc.cpu_flags();
    pc.call_handler(sim::chain_target(pc, running(), sim::TimerEntryOffset), regs, flags);
}

FarAddress video_entry_address() { return FarAddress{sim::VideoEntryOffset, running().psp}; }
FarAddress timer_entry_address() { return FarAddress{sim::TimerEntryOffset, running().psp}; }
FarAddress multiplex_entry_address() {
    return FarAddress{sim::MultiplexEntryOffset, running().psp};
}
// The simulated copy's entry and its header are there from its load.
void place_multiplex_entry() {}

void paint_private_stacks() {
    sim::Pc& pc = sim::current_pc();
    uint32_t area = (uint32_t(running().psp) << 4) + sim::PrivateStackAreaOffset;
    for (uint32_t i = 0; i < sim::PrivateStackAreaSize; ++i) pc.write8(area + i, STACK_PAINT);
}

void video_call(BiosRegs& regs) { program_interrupt(VideoVector, regs); }

void multiplex_call(BiosRegs& regs) { program_interrupt(MultiplexVector, regs); }

void video_set_mode(uint8_t mode) {
    BiosRegs regs{};
    regs.AH = VideoModeSet;
    regs.AL = mode;
    video_call(regs);
}

uint16_t vbe_controller_info(VbeInfoBlock& block) {
    FarAddress at = far_address_of(&block);
    BiosRegs regs{};
    regs.AX = VbeControllerInfo;
    regs.ES = at.Segment;
    regs.DI = at.Offset;
    video_call(regs);
    return regs.AX;
}

uint32_t pci_bios_present() { return sim::current_pc().pci_bios_present(); }

uint8_t pci_find_device(uint16_t device, uint16_t vendor, uint16_t index, uint16_t& handle) {
    return sim::current_pc().pci_find_device(device, vendor, index, handle);
}

uint8_t pci_read_config32(uint16_t handle, uint16_t reg, uint32_t& value) {
    return sim::current_pc().pci_read_config32(handle, reg, value);
}

void dos_dbcs_table(FarAddress& table, uint8_t& status) {
    table = FarAddress{0, 0};
    sim::current_pc().dos_dbcs_table(table, status);
}

void dos_keep_resident(uint8_t code, uint16_t paragraphs) {
    sim::current_pc().dos_keep_resident(code, paragraphs);
}

void dos_free_block(uint16_t segment) { sim::current_pc().dos_free_block(segment); }

MemoryControlBlock memory_arena_walk(uint16_t paragraph) {
    const sim::Pc& pc = sim::current_pc();
    uint32_t at = uint32_t(paragraph) << 4;
    return MemoryControlBlock{pc.read8(at), pc.read16(at + 1), pc.read16(at + 3)};
}

uint8_t dos_umb_link() { return sim::current_pc().umb_link(); }
void dos_set_umb_link(uint8_t linked) { sim::current_pc().set_umb_link(linked); }

uint16_t program_psp() { return running().psp; }
FarAddress resident_end() { return FarAddress{sim::ResidentEnd, running().psp}; }

FarAddress far_address_of(const void* own_data) {
    sim::Pc& pc = sim::current_pc();
    uint16_t psp = running().psp;
    const uint8_t* segment = pc.memory() + (uint32_t(psp) << 4);
    const uint8_t* at = static_cast<const uint8_t*>(own_data);
    if (at < segment || at >= segment + SegmentBytes)
        throw sim::Fault("an address outside the running program's segment");
    return FarAddress{uint16_t(at - segment), psp};
}

uint8_t far_read8(FarAddress address) { return sim::current_pc().read8(far_linear(address)); }
uint16_t far_read16(FarAddress address) { return sim::current_pc().read16(far_linear(address)); }
void far_write16(FarAddress address, uint16_t value) {
    sim::current_pc().write16(far_linear(address), value);
}

void copy_far(FarAddress destination, FarAddress source, uint16_t count) {
    sim::Pc& pc = sim::current_pc();
    for (uint16_t i = 0; i < count; ++i)
        pc.write8(far_linear(far_advance(destination, i)),
                  pc.read8(far_linear(far_advance(source, i))));
}

void copy_to_far(FarAddress destination, const void* source, uint16_t count) {
    sim::Pc& pc = sim::current_pc();
    const uint8_t* bytes = static_cast<const uint8_t*>(source);
    for (uint16_t i = 0; i < count; ++i)
        pc.write8(far_linear(far_advance(destination, i)), bytes[i]);
}

void console_write(const char* text, uint16_t length) {
    sim::current_pc().dos_write(text, length);
}

void wait_key() { sim::current_pc().wait_key(); }

uint16_t read_key() { return sim::current_pc().read_key(); }
