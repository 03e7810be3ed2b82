#include "hw/platform.h"
#include "hw/voodoo.h"
#include "hw/voodoo_registers.h"
#include "hw/voodoo_state.h"

uint16_t voodoo_find_io_base() {
    if (pci_bios_present() != PciSignature) return 0;
    for (uint16_t device : VoodooDeviceIds) {
        uint16_t handle = 0;
        if (pci_find_device(device, VoodooVendorId, 0, handle) != 0) continue;
        uint32_t config = 0;
        if (pci_read_config32(handle, PciIoBaseRegister, config) != 0) return 0;
        return uint16_t(config & PciIoBaseMask);
    }
    return 0;
}

uint16_t voodoo_detect() {
    voodoo_state().VoodooIoBase = voodoo_find_io_base();
    return voodoo_state().VoodooIoBase != 0;
}

const char* voodoo_not_found_message() { return "No Voodoo3/Banshee found!\n"; }
