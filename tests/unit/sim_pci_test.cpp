// The PCI BIOS model in each configuration the detection has to cope with.
#include "hw/platform.h"
#include "platform/sim/pc.h"
#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    sim::PcConfig config;
    uint16_t device;  // looked up with vendor 0x121A
    uint8_t find_status;
    uint8_t read_status;  // of configuration register 0x18 (when found)
    uint32_t config18;
};

sim::PcConfig config(sim::CardKind card, bool bios = true, bool read_fails = false,
                     std::vector<sim::PciDevice> extra = {}) {
    sim::PcConfig c;
    c.card = card;
    c.pci_bios = bios;
    c.pci_config_read_fails = read_fails;
    c.extra_pci_devices = std::move(extra);
    c.io_base = 0xE000;
    return c;
}

TEST(SimPci, Configurations) {
    const Case cases[] = {
        {"voodoo3", config(sim::CardKind::Voodoo3), 0x0005, 0x00, 0x00, 0xE001},
        {"banshee", config(sim::CardKind::Banshee), 0x0003, 0x00, 0x00, 0xE001},
        {"banshee is no voodoo3", config(sim::CardKind::Banshee), 0x0005, 0x86, 0, 0},
        {"no card", config(sim::CardKind::None), 0x0005, 0x86, 0, 0},
        {"failing read", config(sim::CardKind::Voodoo3, true, true), 0x0005, 0x00, 0x87, 0},
        {"no PCI BIOS", config(sim::CardKind::Voodoo3, false), 0x0005, 0x81, 0, 0},
        {"an extra device", config(sim::CardKind::None, true, false, {{0x121A, 0x0009, 0xD801}}),
         0x0009, 0x00, 0x00, 0xD801},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Pc pc(c.config);
        EXPECT_EQ(pci_bios_present(), c.config.pci_bios ? 0x20494350u : 0u);
        uint16_t handle = 0;
        ASSERT_EQ(pci_find_device(c.device, 0x121A, 0, handle), c.find_status);
        if (c.find_status != 0) continue;
        uint32_t value = 0;
        EXPECT_EQ(pci_read_config32(handle, 0x18, value), c.read_status);
        if (c.read_status == 0) {
            EXPECT_EQ(value, c.config18);
        }
    }
}

TEST(SimPci, SeveralDevicesHaveTheirOwnHandlesAndIndexes) {
    sim::Pc pc(config(sim::CardKind::Voodoo3, true, false,
                      {{0x8086, 0x7000, 0}, {0x121A, 0x0005, 0xB001}}));
    uint16_t first = 0, second = 0, none = 0;
    ASSERT_EQ(pci_find_device(0x0005, 0x121A, 0, first), 0);
    ASSERT_EQ(pci_find_device(0x0005, 0x121A, 1, second), 0);
    EXPECT_EQ(pci_find_device(0x0005, 0x121A, 2, none), 0x86);
    EXPECT_NE(first, second);
    uint32_t value = 0;
    pci_read_config32(second, 0x18, value);
    EXPECT_EQ(value, 0xB001u);
    pci_read_config32(first, 0x00, value);
    EXPECT_EQ(value, 0x0005121Au);
}

}  // namespace
