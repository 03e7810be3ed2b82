// The probe: a client program that reads what the tests check on the emulated PC.
// Each word of its command line is one step, "name" or "name=argument" with a
// hexadecimal argument; each step prints "[probe WORD]" and its readings as
// "key=value" lines.
#pragma once
#include <cstdint>

// Card, PCI BIOS and VGA registers.
void probe_pci(uint32_t);
void probe_card(uint32_t);
void probe_vga(uint32_t);
void probe_retrace(uint32_t reads);
// Video BIOS services.
void probe_vbe(uint32_t);
void probe_mode_info(uint32_t mode);
void probe_set_mode(uint32_t mode);
void probe_display_start(uint32_t subfunction);
void probe_text(uint32_t);
void probe_ticks(uint32_t count);
// DOS services and memory.
void probe_print(uint32_t);
void probe_keys(uint32_t count);
void probe_dbcs(uint32_t);
void probe_largest(uint32_t);
void probe_arena(uint32_t);
void probe_vectors(uint32_t);
void probe_stay(uint32_t);
void probe_find(uint32_t);
void probe_remove(uint32_t);
void probe_exit(uint32_t code);
