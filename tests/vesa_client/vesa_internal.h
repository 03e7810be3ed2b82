// The VESA client's parts: the controller and mode information, the mode search,
// the screen it sets up, drawing, flips and the reports. It runs on a DOS program's
// small stack, so its information blocks and line buffers are static.
#pragma once
#include "hw/vbe.h"
#include "vesa_client.h"
#include "vesa_machine.h"
#include <cstdint>

constexpr uint8_t VbeStatusOk = 0x00;  // AH after a VBE call
constexpr uint16_t MaxListedModes = 128;
constexpr uint16_t LinearAttribute = 0x0080;
constexpr uint16_t NoWindowAttribute = 0x0040;
constexpr uint16_t TripleBufferAttribute = 0x0400;

struct ControllerInfo {
    uint16_t Version;
    uint32_t MemoryBytes;
    uint16_t Modes[MaxListedModes];
    uint16_t ModeCount;
};

// What the driver set up: the screen bitmap of the library, two pages of it.
struct Screen {
    uint16_t Mode;
    uint16_t Width, Height;
    uint8_t BytesPerPixel;
    uint16_t Pitch;  // bytes from one line to the next
    uint16_t Lines;  // lines of that pitch that fit in video memory
    bool Linear;
    uint32_t FrameBuffer;  // PhysBasePtr
    uint32_t Granularity;  // bytes
    uint32_t WindowBase;   // physical address of the write window
    uint8_t Window;        // 0 = A, 1 = B
    bool PmTable;
    ModeInfoBlock Info;
};

// 4F00h with the VBE 2.0 request; false without a VESA BIOS.
bool read_controller_info(ControllerInfo& info);
// 4F01h into the buffer and out again; false when AH is not 0.
bool read_mode_info(uint16_t mode, ModeInfoBlock& info);
// The library's search: 0 when no listed mode fits.
uint16_t find_mode(const ControllerInfo& info, uint16_t width, uint16_t height, uint8_t depth,
                   uint8_t driver_version);

// Sets the mode up as the driver does; reports and returns false where it gives up.
bool open_screen(const VesaRun& run, const ControllerInfo& info, uint16_t mode, Screen& screen);
// Longest line the client draws: 2048 pixels of two bytes.
constexpr uint16_t MaxLineBytes = 4096;
// A line of a page's pattern at the mode's depth, into bytes.
void pattern_line(const Screen& screen, uint8_t page, uint16_t line, uint8_t* bytes);
void draw_page(const Screen& screen, uint8_t page);
void set_palette(const Screen& screen);
// Flips between the pages with 4F07h and checks what the card scans after each flip.
void flip_and_check(const Screen& screen);

// "<mode>.<key>=<hex>" lines.
void report(uint16_t mode, const char* key, uint32_t value);
