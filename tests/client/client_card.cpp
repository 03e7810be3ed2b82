// The card as an outside observer sees it: found through the PCI BIOS, its I/O
// window read as 32-bit registers, and the VGA registers it shows on the ports.
#include "hw/platform.h"
#include "hw/vga_ports.h"
#include "hw/voodoo_registers.h"
#include "tests/client/client.h"
#include "tests/client/client_fields.h"

namespace {

struct CardRegister {
    const char* Key;
    uint16_t Offset;
};
constexpr CardRegister CardRegisters[] = {
    {"card.vgaInit0", VgaInit0},
    {"card.vgaInit1", VgaInit1},
    {"card.pllCtrl0", PllCtrl0},
    {"card.dacMode", DacMode},
    {"card.vidProcCfg", VidProcCfg},
    {"card.vidScreenSize", VidScreenSize},
    {"card.vidDesktopStartAddr", VidDesktopStartAddr},
    {"card.vidDesktopOverlayStride", VidDesktopOverlayStride},
};

constexpr uint8_t SequencerRegisters = 5;
constexpr uint8_t StandardCrtcRegisters = 0x19;
constexpr uint8_t ExtensionCrtcRegisters[] = {0x1A, 0x1B};

struct PciCard {
    uint16_t Device = 0;
    uint16_t Handle = 0;
    uint32_t Config18 = 0;
    bool Found = false;
};

PciCard find_card() {
    PciCard card;
    for (uint16_t device : VoodooDeviceIds) {
        uint16_t handle = 0;
        if (pci_find_device(device, VoodooVendorId, 0, handle) != 0) continue;
        card.Device = device;
        card.Handle = handle;
        card.Found = pci_read_config32(card.Handle, PciIoBaseRegister, card.Config18) == 0;
        break;
    }
    return card;
}

void out_indexed(const char* group, uint8_t index, uint8_t value) {
    out_text(group);
    out_hex(index, 2);
    out_text("=");
    out_hex(value, 2);
    out_end_line();
}

}  // namespace

void command_pci(const char* const*) {
    out_field_hex("pci.signature", pci_bios_present(), 8);
    PciCard card = find_card();
    out_field_hex("pci.found", card.Found, 1);
    out_field_hex("pci.device", card.Device, 4);
    out_field_hex("pci.handle", card.Handle, 4);
    out_field_hex("pci.config18", card.Config18, 8);
}

uint16_t card_io_base() {
    PciCard card = find_card();
    return card.Found ? uint16_t(card.Config18 & PciIoBaseMask) : 0;
}

void command_card(const char* const*) {
    PciCard card = find_card();
    if (!card.Found) return out_text("!client: no card\n");
    uint16_t base = uint16_t(card.Config18 & PciIoBaseMask);
    for (const CardRegister& reg : CardRegisters)
        out_field_hex(reg.Key, port_read32(uint16_t(base + reg.Offset)), 8);
}

void command_vga(const char* const*) {
    out_field_hex("vga.misc", port_read8(MiscReadPort), 2);
    for (uint8_t i = 0; i < SequencerRegisters; ++i)
        out_indexed("vga.seq", i, indexed_read(SeqIndexPort, i));
    uint16_t crtc = crtc_port();
    for (uint8_t i = 0; i < StandardCrtcRegisters; ++i)
        out_indexed("vga.crtc", i, indexed_read(crtc, i));
    for (uint8_t i : ExtensionCrtcRegisters) out_indexed("vga.crtc", i, indexed_read(crtc, i));
}

// Reads input status 1 at the port of the current addressing as often as asked and
// counts the reads that show a vertical retrace; also what the port of the other
// addressing reads.
void command_retrace_count(const char* const* args) {
    uint32_t reads = parse_hex(args[0]);
    bool colour = crtc_port() == CrtcColourPort;
    uint16_t port = colour ? InputStatus1Port : InputStatus1MonoPort;
    uint32_t in_retrace = 0;
    for (uint32_t i = 0; i < reads; ++i)
        if (port_read8(port) & VerticalRetrace) ++in_retrace;
    out_field_hex("retrace.port", port, 4);
    out_field_dec("retrace.reads", in_retrace);
    out_field_hex("retrace.other", port_read8(colour ? InputStatus1MonoPort : InputStatus1Port), 2);
}

// Moves the vertical sync start to the (hexadecimal) line, as a program may write it:
// CRTC 0x00 to 0x07 made writable, then CRTC 0x10 and its bits 8 and 9 in CRTC 0x07.
void command_vsync(const char* const* args) {
    uint32_t line = parse_hex(args[0]);
    uint16_t crtc = crtc_port();
    uint8_t protect = indexed_read(crtc, CrtcVSyncEnd);
    indexed_write(crtc, CrtcVSyncEnd, uint8_t(protect & ~(1u << CrtcProtectBit)));
    indexed_write(crtc, CrtcVSyncStart, uint8_t(line));
    uint8_t overflow = indexed_read(crtc, CrtcOverflow);
    overflow = uint8_t(overflow & ~(1u << OverflowVSyncStartBit8 | 1u << OverflowVSyncStartBit9));
    overflow = uint8_t(overflow | ((line >> 8) & 1) << OverflowVSyncStartBit8 |
                       ((line >> 9) & 1) << OverflowVSyncStartBit9);
    indexed_write(crtc, CrtcOverflow, overflow);
    out_field_hex("vsync.start", line, 4);
}

// A few (hexadecimal) lines more a frame, as a program tweaks its frame rate: CRTC 0x00
// to 0x07 made writable, then CRTC 0x06 written with the low byte of the new total.
void command_more_lines(const char* const* args) {
    uint16_t crtc = crtc_port();
    uint8_t protect = indexed_read(crtc, CrtcVSyncEnd);
    indexed_write(crtc, CrtcVSyncEnd, uint8_t(protect & ~(1u << CrtcProtectBit)));
    uint8_t vtotal = uint8_t(indexed_read(crtc, CrtcVTotal) + parse_hex(args[0]));
    indexed_write(crtc, CrtcVTotal, vtotal);
    out_field_hex("lines.vtotal", vtotal, 2);
}
