// The Voodoo3/Banshee card: finding it through the PCI BIOS, and one operation per
// register change that the timing code and the VBE services need. State lives in
// voodoo_state() (hw/platform.h).
#pragma once
#include <cstdint>

// The card's register window and stride doubling flag; each loaded copy keeps its own.
struct __attribute__((packed)) VoodooState {
    uint16_t VoodooIoBase;   // 0 until detection succeeds
    uint16_t StrideDoubled;  // 1 while the desktop stride register holds twice the stride
};

// Detection. The device ID of the first card present in the search order (its PCI
// handle in handle), 0 when none is.
uint16_t voodoo_find_device(uint16_t& handle);
uint16_t voodoo_find_io_base();
// Stores the base found (also 0) and returns 1 when there is one.
uint16_t voodoo_detect();
const char* voodoo_not_found_message();
// 1 when the card found can scan out interlaced fields.
uint16_t voodoo_scans_fields();

// Register window.
uint32_t voodoo_read(uint16_t offset);
void voodoo_write(uint16_t offset, uint32_t value);

void voodoo_setup_vga_init();
void voodoo_set_dac_mode(uint16_t on);
// Width and height (doubled for a double-scanned picture), then a video processor restart.
void voodoo_set_screen_size(int16_t width, int16_t height, int16_t double_scan);
void voodoo_set_half_mode(uint16_t on);
// vidProcCfg bit 3: the video processor scans the frame out as two fields, the odd
// one a line down, while the CRTC counts the frame's lines (Voodoo3 only).
void voodoo_set_interlace(uint16_t on);

// The desktop stride in bytes as the VBE services see it: the register holds twice
// that while StrideDoubled is set.
uint16_t voodoo_get_desktop_stride();
void voodoo_set_desktop_stride(uint16_t bytes);
void voodoo_set_stride_doubling(uint16_t on);
void voodoo_mark_stride_doubled(uint16_t on);
uint16_t voodoo_stride_doubled();
uint16_t voodoo_max_desktop_stride();

uint32_t voodoo_get_display_start();
void voodoo_set_display_start(uint32_t address);
