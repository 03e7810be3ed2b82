// The card BIOS's VBE data: its ROM data and the information blocks of 4F00h and 4F01h.
#pragma once
#include "hw/far_address.h"
#include "platform/sim/vesa_modes.h"
#include <cstdint>

namespace sim {

class Pc;

// Where the BIOS keeps its VBE data in its ROM segment.
constexpr uint16_t RomOemStringOffset = 0x0180;
constexpr uint16_t RomModeListOffset = 0x0200;
constexpr uint16_t RomPmInterfaceOffset = 0x0300;
// The window of the card's VESA modes: 64 KB at A000h, placed in 64 KB steps.
constexpr uint16_t WindowGranularityKb = 64;
constexpr uint16_t WindowSizeKb = 64;

// The OEM string and the mode list that VbeInfoBlock points at.
void write_video_rom_data(Pc& pc);
void bios_write_controller_info(Pc& pc, FarAddress buffer);
void bios_write_mode_info(Pc& pc, const VesaMode& mode, FarAddress buffer);

}  // namespace sim
