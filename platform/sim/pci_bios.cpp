// The PCI BIOS: bus 0 holds the card (when there is one) and the extra devices of
// the configuration, device numbers 1, 2, ... in that order. The calls answer with
// the status codes that a PCI BIOS returns in AH.
#include "hw/voodoo_registers.h"
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"
#include <vector>

namespace sim {
namespace {

constexpr uint8_t PciSuccessful = 0x00;
constexpr uint8_t PciFunctionNotSupported = 0x81;
constexpr uint8_t PciDeviceNotFound = 0x86;
constexpr uint8_t PciBadRegisterNumber = 0x87;
constexpr uint16_t Voodoo3DeviceId = 0x0005;
constexpr uint16_t BansheeDeviceId = 0x0003;
constexpr uint16_t PciIdRegister = 0x00;
constexpr uint32_t IoSpaceIndicator = 0x1;  // bit 0 of an I/O base address register
constexpr uint16_t DeviceNumberShift = 3;   // device/function: device in bits 3-7
constexpr uint32_t NoDeviceAnswer = 0xFFFFFFFF;
constexpr size_t MaxDevices = 31;

std::vector<PciDevice> devices(const PcConfig& config) {
    std::vector<PciDevice> list;
    if (config.card == CardKind::Voodoo3)
        list.push_back(
            {VoodooVendorId, Voodoo3DeviceId, uint32_t(config.io_base) | IoSpaceIndicator});
    if (config.card == CardKind::Banshee)
        list.push_back(
            {VoodooVendorId, BansheeDeviceId, uint32_t(config.io_base) | IoSpaceIndicator});
    list.insert(list.end(), config.extra_pci_devices.begin(), config.extra_pci_devices.end());
    if (list.size() > MaxDevices) list.resize(MaxDevices);
    return list;
}

uint16_t handle_of(size_t position) { return uint16_t((position + 1) << DeviceNumberShift); }

}  // namespace

uint32_t Pc::pci_bios_present() { return impl_->config.pci_bios ? PciSignature : 0; }

uint8_t Pc::pci_find_device(uint16_t device, uint16_t vendor, uint16_t index, uint16_t& handle) {
    if (!impl_->config.pci_bios) return PciFunctionNotSupported;
    std::vector<PciDevice> list = devices(impl_->config);
    uint16_t seen = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].vendor != vendor || list[i].device != device) continue;
        if (seen++ == index) {
            handle = handle_of(i);
            return PciSuccessful;
        }
    }
    return PciDeviceNotFound;
}

uint8_t Pc::pci_read_config32(uint16_t handle, uint16_t reg, uint32_t& value) {
    if (!impl_->config.pci_bios) return PciFunctionNotSupported;
    if (impl_->config.pci_config_read_fails || (reg & 3) != 0) return PciBadRegisterNumber;
    std::vector<PciDevice> list = devices(impl_->config);
    value = NoDeviceAnswer;
    for (size_t i = 0; i < list.size(); ++i) {
        if (handle_of(i) != handle) continue;
        if (reg == PciIdRegister)
            value = uint32_t(list[i].vendor) | uint32_t(list[i].device) << 16;
        else if (reg == PciIoBaseRegister)
            value = list[i].config18;
        else
            value = 0;
    }
    return PciSuccessful;
}

}  // namespace sim
