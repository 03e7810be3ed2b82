#include "hw/vga_font.h"
#include "hw/platform.h"
#include "hw/vga_ports.h"

namespace {

// Font blocks 0 to 3 start 16 KB apart, 4 to 7 8 KB after them.
constexpr uint16_t LowBlockBytes = 0x4000;
constexpr uint16_t HighBlockOffset = 0x2000;

struct PlaneSetting {
    uint16_t IndexPort;
    uint8_t Index;
    uint8_t Value;
};
// Plane 2 alone, addressed linearly at A000h for reading and writing.
constexpr PlaneSetting FontPlaneAccess[] = {
    {SeqIndexPort, SeqMapMask, 0x04},        // writes reach plane 2
    {SeqIndexPort, SeqMemoryMode, 0x07},     // sequential addresses, no odd/even
    {GraphicsIndexPort, GrReadMap, 0x02},    // reads come from plane 2
    {GraphicsIndexPort, GrMode, 0x00},       // write mode 0, no odd/even
    {GraphicsIndexPort, GrMisc, 0x04},       // a 64 KB window at A000h
};
constexpr uint16_t PlaneSettings = sizeof FontPlaneAccess / sizeof *FontPlaneAccess;

}  // namespace

void font_keep_even_lines(uint8_t block, uint16_t lines) {
    uint8_t saved[PlaneSettings];
    for (uint16_t i = 0; i < PlaneSettings; ++i) {
        const PlaneSetting& setting = FontPlaneAccess[i];
        port_write8(setting.IndexPort, setting.Index);
        saved[i] = port_read8(uint16_t(setting.IndexPort + 1));
        port_write8(uint16_t(setting.IndexPort + 1), setting.Value);
    }
    uint16_t glyph = uint16_t((block & 3) * LowBlockBytes + (block >> 2 & 1) * HighBlockOffset);
    for (uint16_t c = 0; c < FontCharacters; ++c, glyph = uint16_t(glyph + GlyphSlotBytes))
        for (uint16_t line = 1; line < lines; ++line)
            copy_far(FarAddress{uint16_t(glyph + line), GraphicsSegment},
                     FarAddress{uint16_t(glyph + 2 * line), GraphicsSegment}, 1);
    for (uint16_t i = 0; i < PlaneSettings; ++i) {
        port_write8(FontPlaneAccess[i].IndexPort, FontPlaneAccess[i].Index);
        port_write8(uint16_t(FontPlaneAccess[i].IndexPort + 1), saved[i]);
    }
}
