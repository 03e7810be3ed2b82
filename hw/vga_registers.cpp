#include "hw/vga_registers.h"
#include "hw/platform.h"
#include "hw/vga_ports.h"

uint32_t copy_bit(uint32_t target, uint16_t position, uint32_t source, uint16_t source_bit) {
    uint32_t mask = uint32_t(1) << position;
    uint32_t bit = ((source >> source_bit) & 1) << position;
    return (target & ~mask) | bit;
}

void seq_write(uint8_t index, uint8_t value) {
    port_write8(SeqIndexPort, index);
    port_write8(SeqDataPort, value);
}

uint8_t seq_read(uint8_t index) {
    port_write8(SeqIndexPort, index);
    return port_read8(SeqDataPort);
}

static bool colour_addressing() { return (misc_read() >> MiscColourBit) & 1; }

uint16_t crtc_base() { return colour_addressing() ? CrtcColourPort : CrtcMonoPort; }

uint16_t input_status_port() {
    return colour_addressing() ? InputStatus1Port : InputStatus1MonoPort;
}

void crtc_write(uint8_t index, uint8_t value) {
    port_write8(crtc_base(), index);
    port_write8(crtc_base() + 1, value);
}

uint8_t crtc_read(uint8_t index) {
    port_write8(crtc_base(), index);
    return port_read8(crtc_base() + 1);
}

void crtc_write_bit(uint8_t index, uint16_t position, uint32_t source, uint16_t source_bit) {
    crtc_write(index, uint8_t(copy_bit(crtc_read(index), position, source, source_bit)));
}

static void seq_write_bit(uint8_t index, uint16_t position, uint32_t source) {
    seq_write(index, uint8_t(copy_bit(seq_read(index), position, source, 0)));
}

void attr_write(uint8_t index, uint8_t value) {
    port_read8(InputStatus1Port);
    port_write8(AttrIndexPort, index | AttrPaletteSource);
    port_write8(AttrIndexPort, value);
}

uint8_t attr_read(uint8_t index) {
    port_read8(InputStatus1Port);
    port_write8(AttrIndexPort, index | AttrPaletteSource);
    return port_read8(AttrReadPort);
}

uint8_t misc_read() { return port_read8(MiscReadPort); }

void misc_write(uint8_t value) { port_write8(MiscWritePort, value); }

void crtc_unprotect() { crtc_write_bit(CrtcVSyncEnd, CrtcProtectBit, 0, 0); }

void crtc_protect() { crtc_write_bit(CrtcVSyncEnd, CrtcProtectBit, 1, 0); }

void set_dot_clock_divisor(uint16_t divisor) {
    seq_write_bit(SeqClockingMode, SeqHalfDotClockBit, divisor == 2);
}

uint16_t get_dot_clock_divisor() { return dot_clock_divisor_of(seq_read(SeqClockingMode)); }

uint16_t dot_clock_divisor_of(uint8_t clocking_mode) {
    return 1 + ((clocking_mode >> SeqHalfDotClockBit) & 1);
}

void select_fixed_clock(uint16_t clock, uint16_t divisor) {
    uint32_t misc = copy_bit(misc_read(), MiscClockLowBit, clock, 0);
    misc_write(uint8_t(copy_bit(misc, MiscClockHighBit, 0, 0)));
    set_dot_clock_divisor(divisor);
}

void set_character_height(uint16_t lines) {
    uint8_t scan = crtc_read(CrtcMaxScanLine);
    uint8_t rows = uint8_t((lines - 1) & CrtcCharHeightMask);
    crtc_write(CrtcMaxScanLine, uint8_t((scan & ~CrtcCharHeightMask) | rows));
}

uint16_t get_character_height() { return character_height_of(crtc_read(CrtcMaxScanLine)); }

uint16_t character_height_of(uint8_t max_scan_line) {
    return (max_scan_line & CrtcCharHeightMask) + 1;
}

void set_character_width(uint16_t dots) {
    seq_write_bit(SeqClockingMode, SeqEightDotBit, dots == 8);
}

uint16_t get_character_width() { return character_width_of(seq_read(SeqClockingMode)); }

uint16_t character_width_of(uint8_t clocking_mode) {
    return (clocking_mode >> SeqEightDotBit) & 1 ? 8 : 9;
}

uint8_t get_crtc_offset() { return crtc_read(CrtcOffset); }

void set_crtc_offset(uint8_t value) { crtc_write(CrtcOffset, value); }

void set_double_scan(uint16_t on) {
    crtc_write_bit(CrtcMaxScanLine, CrtcDoubleScanBit, on != 0, 0);
}
