// What the VESA client needs of the PC it runs on: the video BIOS interrupt, a buffer
// in the first megabyte for the blocks the BIOS fills, far and physical memory, the
// I/O ports and the card's register window, and a console. Each machine (the real
// mode program on an emulated PC, the simulated PC) supplies these.
#pragma once
#include "hw/far_address.h"
#include <cstdint>

// The 32-bit registers of an INT 10h call, as the BIOS and the system take them.
struct ClientRegisters {
    uint32_t EAX = 0, EBX = 0, ECX = 0, EDX = 0, ESI = 0, EDI = 0;
    uint16_t ES = 0;
};

namespace machine {

void int10(ClientRegisters& regs);
// 512 bytes of the client's own, in the first megabyte.
FarAddress buffer();
uint8_t far_read8(FarAddress at);
void far_write8(FarAddress at, uint8_t value);
// Runs of bytes at flat physical addresses (the linear frame buffer and the A000h
// window alike).
void phys_read(uint32_t address, uint8_t* bytes, uint16_t count);
void phys_write(uint32_t address, const uint8_t* bytes, uint16_t count);
uint8_t in8(uint16_t port);
void out8(uint16_t port, uint8_t value);
// The card's 32-bit registers at offsets of its I/O window.
uint32_t card_read(uint16_t offset);
void print(const char* text);

}  // namespace machine
