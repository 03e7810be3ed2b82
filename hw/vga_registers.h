// The VGA's sequencer, CRTC, attribute controller and miscellaneous output register,
// reached through the byte ports on every call; nothing is cached.
#pragma once
#include <cstdint>

// target with bit `position` replaced by bit `source_bit` of source.
uint32_t copy_bit(uint32_t target, uint16_t position, uint32_t source, uint16_t source_bit);

void seq_write(uint8_t index, uint8_t value);
uint8_t seq_read(uint8_t index);

// 0x3D4 with colour addressing, 0x3B4 with monochrome, chosen anew on every access.
uint16_t crtc_base();
// Input status 1 of the same addressing: 0x3DA or 0x3BA; a VGA answers at that one only.
uint16_t input_status_port();
void crtc_write(uint8_t index, uint8_t value);
uint8_t crtc_read(uint8_t index);
// Bit `position` of a CRTC register replaced by bit `source_bit` of source: one read,
// one write.
void crtc_write_bit(uint8_t index, uint16_t position, uint32_t source, uint16_t source_bit);

void attr_write(uint8_t index, uint8_t value);
uint8_t attr_read(uint8_t index);

uint8_t misc_read();
void misc_write(uint8_t value);

// CRTC 0x00 to 0x07 writable (0x11 bit 7 clear) or write-protected again.
void crtc_unprotect();
void crtc_protect();

// Sequencer 0x01 bit 3: 2 halves the dot clock, anything else gives the full clock.
void set_dot_clock_divisor(uint16_t divisor);
uint16_t get_dot_clock_divisor();
// The same from the clocking mode's value.
uint16_t dot_clock_divisor_of(uint8_t clocking_mode);
// One of the VGA's fixed clocks (0: 25.175 MHz, 1: 28.322 MHz) with a dot clock divisor.
void select_fixed_clock(uint16_t clock, uint16_t divisor);

void set_character_height(uint16_t lines);
uint16_t get_character_height();
uint16_t character_height_of(uint8_t max_scan_line);  // from CRTC 0x09's value
// 8 gives the 8-dot character clock, anything else the 9-dot one.
void set_character_width(uint16_t dots);
uint16_t get_character_width();
uint16_t character_width_of(uint8_t clocking_mode);  // from sequencer 0x01's value

uint8_t get_crtc_offset();
void set_crtc_offset(uint8_t value);
void set_double_scan(uint16_t on);
