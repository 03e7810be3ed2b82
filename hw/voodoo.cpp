#include "hw/voodoo.h"
#include "hw/platform.h"
#include "hw/vga_registers.h"
#include "hw/voodoo_registers.h"

uint16_t voodoo_find_device(uint16_t& handle) {
    if (pci_bios_present() != PciSignature) return 0;
    for (uint16_t device : VoodooDeviceIds)
        if (pci_find_device(device, VoodooVendorId, 0, handle) == 0) return device;
    return 0;
}

uint16_t voodoo_find_io_base() {
    uint16_t handle = 0;
    if (voodoo_find_device(handle) == 0) return 0;
    uint32_t config = 0;
    if (pci_read_config32(handle, PciIoBaseRegister, config) != 0) return 0;
    return uint16_t(config & PciIoBaseMask);
}

uint16_t voodoo_scans_fields() {
    uint16_t handle = 0;
    uint16_t device = voodoo_find_device(handle);
    for (uint16_t capable : VoodooInterlaceDeviceIds)
        if (device == capable) return 1;
    return 0;
}

uint16_t voodoo_detect() {
    voodoo_state().VoodooIoBase = voodoo_find_io_base();
    return voodoo_state().VoodooIoBase != 0;
}

const char* voodoo_not_found_message() { return "No Voodoo3/Banshee found!\n"; }

uint32_t voodoo_read(uint16_t offset) { return port_read32(voodoo_state().VoodooIoBase + offset); }

void voodoo_write(uint16_t offset, uint32_t value) {
    port_write32(voodoo_state().VoodooIoBase + offset, value);
}

static void voodoo_write_bit(uint16_t offset, uint16_t bit, uint16_t on) {
    voodoo_write(offset, copy_bit(voodoo_read(offset), bit, on != 0, 0));
}

void voodoo_setup_vga_init() {
    voodoo_write_bit(VgaInit0, VgaInit0ExtendedBit, 1);
    voodoo_write(VgaInit1, voodoo_read(VgaInit1) & VgaInit1KeepMask);
}

void voodoo_set_dac_mode(uint16_t on) { voodoo_write_bit(DacMode, DacModeBit, on); }

void voodoo_set_screen_size(int16_t width, int16_t height, int16_t double_scan) {
    uint32_t lines = uint16_t(double_scan ? height * 2 : height);
    uint32_t pixels = uint16_t(width);
    voodoo_write(VidScreenSize, (pixels & ScreenSizeFieldMask) |
                                    ((lines & ScreenSizeFieldMask) << ScreenHeightShift));
    voodoo_read(VidScreenSize);
    // The video processor takes the new size when it is switched off and on again;
    // the reads give it time to stop before it is restarted.
    voodoo_write_bit(VidProcCfg, VidProcEnableBit, 0);
    uint32_t config = 0;
    for (uint16_t i = 0; i < VidProcRestartReads; i++) config = voodoo_read(VidProcCfg);
    voodoo_write(VidProcCfg, config | uint32_t(1) << VidProcEnableBit);
}

void voodoo_set_half_mode(uint16_t on) { voodoo_write_bit(VidProcCfg, VidProcHalfModeBit, on); }

// Written only when the bit changes: while the fields stay off, a mode set leaves the
// video processor's configuration as the card's BIOS wrote it.
void voodoo_set_interlace(uint16_t on) {
    uint32_t config = voodoo_read(VidProcCfg);
    if ((config >> VidProcInterlaceBit & 1) != (on != 0))
        voodoo_write(VidProcCfg, copy_bit(config, VidProcInterlaceBit, on != 0, 0));
}

uint16_t voodoo_get_desktop_stride() {
    uint16_t stride = uint16_t(voodoo_read(VidDesktopOverlayStride) & DesktopStrideMask);
    return voodoo_state().StrideDoubled ? stride >> 1 : stride;
}

void voodoo_set_desktop_stride(uint16_t bytes) {
    uint16_t stride = voodoo_state().StrideDoubled ? uint16_t(bytes << 1) : bytes;
    voodoo_write(VidDesktopOverlayStride, stride & DesktopStrideMask);
}

// The stride is rewritten under the old flag: doubling writes twice the stride, and
// undoing it writes half the halved stride, doubled again on the way out.
void voodoo_set_stride_doubling(uint16_t on) {
    VoodooState& state = voodoo_state();
    uint16_t doubled = on != 0;
    if (doubled == state.StrideDoubled) return;
    uint16_t stride = voodoo_get_desktop_stride();
    voodoo_set_desktop_stride(uint16_t(doubled ? stride << 1 : stride >> 1));
    state.StrideDoubled = doubled;
}

void voodoo_mark_stride_doubled(uint16_t on) { voodoo_state().StrideDoubled = on != 0; }

uint16_t voodoo_stride_doubled() { return voodoo_state().StrideDoubled; }

uint16_t voodoo_max_desktop_stride() { return DesktopStrideMask; }

uint32_t voodoo_get_display_start() { return voodoo_read(VidDesktopStartAddr) & DisplayStartMask; }

void voodoo_set_display_start(uint32_t address) {
    voodoo_write(VidDesktopStartAddr, address & DisplayStartMask);
}
