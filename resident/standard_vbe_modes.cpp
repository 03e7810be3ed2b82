// The standard VBE 1.2 mode numbers that an added mode can stand for.
#include "resident/standard_vbe_modes.h"
#include "hw/vbe.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"

namespace {

// Sizes are kept in 8-pixel units, which every standard size is a whole number of.
constexpr uint16_t SizeUnit = 8;

struct StandardMode {
    uint8_t Number;  // above VbeFirstMode
    uint8_t Width;   // SizeUnit pixels
    uint8_t Height;  // SizeUnit lines
};

constexpr StandardMode standard(uint16_t number, uint16_t width, uint16_t height) {
    return {uint8_t(number - VbeFirstMode), uint8_t(width / SizeUnit), uint8_t(height / SizeUnit)};
}

// The numbers of the two colour layouts that added modes have: 8 bits per pixel packed,
// and 16 bits as red 5, green 6, blue 5, the layout of the card's 111h that its BIOS
// sets under every 16-bit added mode. The planar 4-bit modes, the 15-bit modes of
// layout 1:5:5:5, the 24-bit modes and the text modes have no added mode.
constexpr StandardMode StandardModes[] = {
    standard(0x100, 640, 400),  standard(0x101, 640, 480),   standard(0x103, 800, 600),
    standard(0x105, 1024, 768), standard(0x107, 1280, 1024), standard(0x10E, 320, 200),
    standard(0x111, 640, 480),  standard(0x114, 800, 600),   standard(0x117, 1024, 768),
    standard(0x11A, 1280, 1024),
};
// VBE 1.2's direct colour numbers start at 10Dh: the table's numbers below it are 8-bit.
constexpr uint8_t FirstDirectColour = 0x0D;
static_assert(sizeof StandardModes / sizeof *StandardModes == StandardModeCount,
              "the mode list has room for every standard number");

}  // namespace

uint16_t standard_mode_stand_in(uint16_t mode) {
    const ResidentBlock& block = program_state().Block;
    if (block.Options.StandardVbeNumbers == 0) return NoMode;
    const StandardMode* standard = StandardModes;
    while (mode != VbeFirstMode + standard->Number)
        if (++standard == StandardModes + sizeof StandardModes / sizeof *StandardModes)
            return NoMode;
    int16_t width = int16_t(standard->Width * SizeUnit);
    int16_t height = int16_t(standard->Height * SizeUnit);
    uint8_t bpp = standard->Number < FirstDirectColour ? 8 : 16;
    for (uint16_t i = 0; i < ModeSlots && block.Modes.Slot[i].ModeNumber != NoMode; ++i) {
        const ModeEntry& slot = block.Modes.Slot[i];
        if (slot.ModeNumber >= FirstAddedMode && slot.Width == width && slot.Height == height &&
            slot.BitsPerPixel == bpp && !mode_withheld(slot))
            return slot.ModeNumber;
    }
    return NoMode;
}

uint16_t* list_standard_numbers(uint16_t* list) {
    for (const StandardMode& standard : StandardModes) {
        uint16_t number = uint16_t(VbeFirstMode + standard.Number);
        // 105h and 117h are in the list already while -o offers the card's own modes.
        uint16_t offered = offered_mode(number);
        if (offered != NoMode && offered != number) *list++ = number;
    }
    return list;
}
