// The card's video BIOS: the pieces of its INT 10h handler.
#pragma once
#include "hw/far_address.h"
#include "hw/register_frame.h"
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
// False when the VGA has no such mode; the registers are then left alone.
// clear_memory: as without AL bit 7 of the mode set (BX bit 15 of 4F02h).
bool bios_set_vga_mode(Pc& pc, uint8_t mode, bool clear_memory);
// The card's part of a standard mode set, after the VGA registers are loaded.
void card_set_vga_mode(Pc& pc);
// clear_memory: the BIOS clears video memory bank by bank, as without BX bit 15.
void bios_set_vesa_mode(Pc& pc, const VesaMode& mode, bool clear_memory);
void bios_write_controller_info(Pc& pc, FarAddress buffer);
void bios_write_mode_info(Pc& pc, const VesaMode& mode, FarAddress buffer);
void write_pm_interface(Pc& pc);
// VBE 4F05h, 4F09h and 4F0Ah: the status word, with the results in regs.
uint16_t bios_window_control(Pc& pc, RegisterFrame& regs);
uint16_t bios_palette_data(Pc& pc, const RegisterFrame& regs);
uint16_t bios_pm_interface(RegisterFrame& regs);

}  // namespace sim
