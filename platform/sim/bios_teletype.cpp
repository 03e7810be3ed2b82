#include "platform/sim/bios_teletype.h"
#include "platform/sim/bios_addresses.h"
#include "platform/sim/pc.h"

namespace sim {
namespace {

constexpr uint8_t Bell = 0x07, Backspace = 0x08, LineFeed = 0x0A, CarriageReturn = 0x0D;
constexpr uint8_t LastColourTextMode = 0x03;
constexpr uint8_t MonoTextMode = 0x07;
constexpr uint32_t ColourTextWindow = 0xB8000;
constexpr uint32_t MonoTextWindow = 0xB0000;
constexpr uint8_t BlankCell = ' ';
constexpr uint8_t BlankAttribute = 0x07;  // light grey on black, as the BIOS scrolls in

struct TextScreen {
    uint32_t Base;  // the active page's first cell
    uint16_t Columns, Rows;
    uint32_t cell(uint16_t column, uint16_t row) const {
        return Base + (uint32_t(row) * Columns + column) * 2;
    }
};

void scroll_up(Pc& pc, const TextScreen& s) {
    for (uint16_t row = 1; row < s.Rows; ++row)
        for (uint16_t column = 0; column < s.Columns; ++column)
            pc.write16(s.cell(column, uint16_t(row - 1)), pc.read16(s.cell(column, row)));
    for (uint16_t column = 0; column < s.Columns; ++column)
        pc.write16(s.cell(column, uint16_t(s.Rows - 1)), BlankAttribute << 8 | BlankCell);
}

}  // namespace

void bios_teletype(Pc& pc, uint8_t character) {
    uint8_t mode = pc.read8(BdaVideoMode);
    if (mode > LastColourTextMode && mode != MonoTextMode) return;
    TextScreen s{(mode == MonoTextMode ? MonoTextWindow : ColourTextWindow) +
                     pc.read16(BdaPageStart),
                 pc.read16(BdaColumns), uint16_t(pc.read8(BdaRows) + 1)};
    uint32_t cursor = bda_cursor(pc.read8(BdaActivePage));
    uint16_t column = pc.read8(cursor), row = pc.read8(cursor + 1);
    switch (character) {
    case Bell: return;
    case Backspace:
        if (column > 0) --column;
        break;
    case CarriageReturn: column = 0; break;
    case LineFeed: ++row; break;
    default:
        pc.write8(s.cell(column, row), character);
        if (++column == s.Columns) {
            column = 0;
            ++row;
        }
    }
    if (row >= s.Rows) {
        scroll_up(pc, s);
        row = uint16_t(s.Rows - 1);
    }
    pc.write8(cursor, uint8_t(column));
    pc.write8(cursor + 1, uint8_t(row));
}

}  // namespace sim
