// The 256-colour table after the 16 colours and the greys holds nine ramps of 24 hues
// around the colour wheel (blue, magenta, red, yellow, green, cyan), for three
// brightnesses at three saturations each, and ends with eight black entries.
#include "platform/sim/bios_palettes.h"

namespace sim {
namespace {

constexpr uint8_t Full = 42;   // the main bit of a component
constexpr uint8_t Third = 21;  // the secondary (intensity) bit
constexpr uint8_t Brown = 6;   // the CGA's dark yellow shows brown
constexpr uint8_t Colours16 = 16;
constexpr uint8_t Greys[Colours16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
constexpr uint8_t HuesPerRamp = 24;
constexpr uint8_t StepsPerSide = 4;
// Brightness and the floor that sets each ramp's saturation.
struct Ramp {
    uint8_t high, low;
};
constexpr Ramp Ramps[] = {{63, 0},  {63, 31}, {63, 45}, {28, 0}, {28, 14},
                          {28, 20}, {16, 0},  {16, 8},  {16, 11}};

void set(VgaRegisters& vga, int index, uint8_t r, uint8_t g, uint8_t b) {
    vga.dac[index][0] = r;
    vga.dac[index][1] = g;
    vga.dac[index][2] = b;
}

uint8_t bits(int index, int main_bit, int intensity_bit) {
    return uint8_t(((index >> main_bit) & 1) * Full + ((index >> intensity_bit) & 1) * Third);
}

void cga_colour(VgaRegisters& vga, int index, int colour) {
    uint8_t green = bits(colour, 1, 4);
    if ((colour & 0x17) == Brown) green = Third;
    set(vga, index, bits(colour, 2, 4), green, bits(colour, 0, 4));
}

// Component c (0 red, 1 green, 2 blue) of hue h on a ramp: each of the six sides of
// the wheel raises or lowers one component in four steps.
uint8_t hue_component(const Ramp& ramp, int hue, int c) {
    // Per side of the wheel: blue to magenta raises red, magenta to red lowers blue,
    // red to yellow raises green, yellow to green lowers red, green to cyan raises blue,
    // cyan to blue lowers green.
    static constexpr int Rising[] = {0, -1, 1, -1, 2, -1};
    static constexpr int Falling[] = {-1, 2, -1, 0, -1, 1};
    static constexpr bool HighAtStart[6][3] = {{0, 0, 1}, {1, 0, 1}, {1, 0, 0},
                                               {1, 1, 0}, {0, 1, 0}, {0, 1, 1}};
    int side = hue / StepsPerSide, step = hue % StepsPerSide;
    int span = ramp.high - ramp.low;
    if (Rising[side] == c)
        return uint8_t(ramp.low + (span * step + StepsPerSide / 2) / StepsPerSide);
    if (Falling[side] == c)
        return uint8_t(ramp.high - (span * step + StepsPerSide / 2) / StepsPerSide);
    return HighAtStart[side][c] ? ramp.high : ramp.low;
}

}  // namespace

void load_bios_palette(VgaRegisters& vga, BiosPalette palette) {
    for (int i = 0; i < DacColours; ++i) set(vga, i, 0, 0, 0);
    switch (palette) {
    case BiosPalette::Ega:
        for (int i = 0; i < 64; ++i) set(vga, i, bits(i, 2, 5), bits(i, 1, 4), bits(i, 0, 3));
        break;
    case BiosPalette::Cga:
        for (int i = 0; i < 64; ++i) cga_colour(vga, i, i);
        break;
    case BiosPalette::Vga256: {
        for (int i = 0; i < Colours16; ++i) {
            cga_colour(vga, i, (i & 7) | (i & 8) << 1);
            set(vga, Colours16 + i, Greys[i], Greys[i], Greys[i]);
        }
        int index = 2 * Colours16;
        for (const Ramp& ramp : Ramps)
            for (int hue = 0; hue < HuesPerRamp; ++hue, ++index)
                set(vga, index, hue_component(ramp, hue, 0), hue_component(ramp, hue, 1),
                    hue_component(ramp, hue, 2));
        break;
    }
    }
}

}  // namespace sim
