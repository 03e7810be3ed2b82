// The simulated PC's state behind its interface, shared by the files that model its
// parts. Nothing outside platform/sim includes this.
#pragma once
#include "platform/sim/card_model.h"
#include "platform/sim/pc.h"
#include "platform/sim/vga_model.h"
#include "platform/sim/video_memory.h"
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sim {

constexpr uint32_t MemoryBytes = 0x100000;
constexpr uint32_t MemoryMask = MemoryBytes - 1;  // addresses wrap at 1 MB (A20 off)
constexpr uint16_t FontBlocks = 8;
constexpr uint8_t FloatingBus = 0xFF;  // what a read returns when no device answers

struct LoadedCopy {
    std::unique_ptr<ProgramCopy> copy;
    bool alive;
};

// A file a program has open, with what it reads (as the file was when it was opened)
// or the name it writes to.
struct OpenFile {
    bool in_use;
    bool writing;
    std::string name;
    std::string contents;
    size_t at;
};

struct Pc::Impl {
    PcConfig config;
    std::vector<uint8_t> memory = std::vector<uint8_t>(MemoryBytes);
    VgaRegisters vga;
    CardRegisters card;
    VideoMemory video_memory;
    uint64_t beam_clocks = 0;  // pixel clocks since power-on
    std::vector<PortAccess> port_log;
    std::map<uint32_t, InterruptHandler> handlers;  // by linear address
    FarAddress stack{0, 0};
    bool interrupts = true;

    std::string console;
    std::deque<char> keys;
    size_t unanswered_key_waits = 0;
    Pc::KeyWaitHook key_wait_hook;
    uint8_t umb_linked = 0;
    uint8_t font_height[FontBlocks] = {};
    uint16_t vbe_mode = 0;  // what the card's BIOS answers to 4F03h
    std::vector<LoadedCopy> copies;
    ProgramCopy shell;  // stands for the command shell when no copy runs
    ProgramCopy* running = &shell;
    std::map<std::string, std::string> files;  // the disk, by full DOS name
    std::vector<OpenFile> open_files;          // by handle, from the first one DOS gives
    int changes_before_power_cut = -1;         // -1: the power stays on
    bool output_redirected = false;
};

// Power-on set-up of each part, in pc.cpp's order.
void install_bios_data(Pc& pc);
void install_video_bios(Pc& pc);
void install_timer_bios(Pc& pc);
void install_dos(Pc& pc);

// The card's registers as the display sees them: none without a card.
const CardRegisters* card_of(const Pc::Impl& pc);

// Names as the disk model keeps them; and the check each change to the disk makes
// first, which throws PowerCut when the power was set to fail there.
std::string dos_name(const std::string& name);
void disk_change(Pc::Impl& pc);

void write_psp(Pc& pc, uint16_t psp, uint16_t environment, uint16_t memory_top);
// What DOS does when a program ends without staying resident, or when its PSP
// block is freed: the copy is no longer loaded and its entries hold no code.
void end_copy(Pc& pc, uint16_t psp);

}  // namespace sim
