// The modes are those of the card's BIOS: 640x400, 640x480, 800x600, 1024x768 and
// 1280x1024 at 8, 16 and 24 bits per pixel (640x400 at 16 and 24 bits under numbers of
// the BIOS's own), listed in the BIOS's order, each with the VESA timing of its size:
// 70 Hz for 640x400 and 60 Hz for the others, 640x400 and 640x480 on the VGA's own
// 25.175 MHz clock.
#include "platform/sim/vesa_modes.h"

namespace sim {
namespace {

constexpr VesaTiming Vesa640x400{25175000, 640, 680, 776, 800, 400, 412, 414, 449, true, false};
constexpr VesaTiming Vesa640x480{25175000, 640, 656, 752, 800, 480, 490, 492, 525, true, true};
constexpr VesaTiming Vesa800x600{40000000, 800, 840, 968, 1056, 600, 601, 605, 628, false, false};
constexpr VesaTiming Vesa1024x768{65000000, 1024, 1048, 1184, 1344, 768, 771, 777, 806, true, true};
constexpr VesaTiming Vesa1280x1024{108000000, 1280, 1328, 1440,  1688, 1024,
                                   1025,      1028, 1066, false, false};

constexpr VesaMode Modes[] = {
    {0x100, 640, 400, 8, &Vesa640x400},      {0x101, 640, 480, 8, &Vesa640x480},
    {0x103, 800, 600, 8, &Vesa800x600},      {0x105, 1024, 768, 8, &Vesa1024x768},
    {0x107, 1280, 1024, 8, &Vesa1280x1024},  {0x18A, 640, 400, 16, &Vesa640x400},
    {0x18B, 640, 400, 24, &Vesa640x400},     {0x111, 640, 480, 16, &Vesa640x480},
    {0x112, 640, 480, 24, &Vesa640x480},     {0x114, 800, 600, 16, &Vesa800x600},
    {0x115, 800, 600, 24, &Vesa800x600},     {0x117, 1024, 768, 16, &Vesa1024x768},
    {0x118, 1024, 768, 24, &Vesa1024x768},   {0x11A, 1280, 1024, 16, &Vesa1280x1024},
    {0x11B, 1280, 1024, 24, &Vesa1280x1024},
};
constexpr uint16_t ModeCount = sizeof Modes / sizeof Modes[0];
constexpr uint8_t BitsPerByte = 8;

}  // namespace

const VesaMode* find_vesa_mode(uint16_t number) {
    for (const VesaMode& mode : Modes)
        if (mode.number == number) return &mode;
    return nullptr;
}

const VesaMode* vesa_modes(uint16_t& count) {
    count = ModeCount;
    return Modes;
}

uint16_t vesa_bytes_per_line(const VesaMode& mode) {
    return uint16_t(mode.width * (mode.bits_per_pixel / BitsPerByte));
}

}  // namespace sim
