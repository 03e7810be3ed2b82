// Where the firmware of the simulated PC has its entry points and data.
#pragma once
#include "hw/far_address.h"
#include <cstdint>

namespace sim {

constexpr FarAddress VideoBiosEntry{0x0A2C, 0xC000};  // the card's INT 10h handler
constexpr FarAddress TimerBiosEntry{0xFEA5, 0xF000};  // the system BIOS's INT 08h handler
constexpr FarAddress IretEntry{0xFF53, 0xF000};       // a lone IRET for unused vectors

constexpr uint16_t VideoBiosSegment = 0xC000;

// BIOS data area, as linear addresses.
constexpr uint32_t BdaMemorySize = 0x413;  // KB of conventional memory
constexpr uint32_t BdaVideoMode = 0x449;
constexpr uint32_t BdaColumns = 0x44A;
constexpr uint32_t BdaPageSize = 0x44C;  // bytes of one page of the screen
constexpr uint32_t BdaPageStart = 0x44E;  // offset of the active page in the window
constexpr uint32_t BdaCursors = 0x450;    // column and row of each of the eight pages
constexpr uint16_t BdaCursorPages = 8;
// Where a page's cursor lies: its column, then its row.
constexpr uint32_t bda_cursor(uint8_t page) { return BdaCursors + 2u * (page % BdaCursorPages); }
constexpr uint32_t BdaActivePage = 0x462;
constexpr uint32_t BdaCrtcBase = 0x463;
constexpr uint32_t BdaTimerTicks = 0x46C;     // dword, 18.2 per second
constexpr uint32_t BdaTimerOverflow = 0x470;  // set when the count passes midnight
constexpr uint32_t BdaRows = 0x484;           // rows on screen minus 1
constexpr uint32_t BdaCharHeight = 0x485;

constexpr uint8_t UserTimerVector = 0x1C;

}  // namespace sim
