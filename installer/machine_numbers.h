// Interrupt vectors and the video mode the installer deals with.
#pragma once
#include <cstdint>

constexpr uint8_t VideoVector = 0x10;  // video BIOS service
constexpr uint8_t TimerVector = 0x08;  // IRQ 0, the timer tick
constexpr uint8_t TextMode80x25 = 3;
