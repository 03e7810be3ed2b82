// The card as an outside observer sees it: found through the PCI BIOS, its I/O
// window read as 32-bit registers, and the VGA registers it shows on the ports.
#include "client_console.h"
#include "interrupt_call.h"
#include "port_io.h"
#include "probe.h"

namespace {

constexpr uint16_t VoodooVendor = 0x121A;
constexpr uint16_t VoodooDevices[] = {0x0009, 0x0005, 0x0004, 0x0003};
constexpr uint16_t IoBaseRegister = 0x18;
constexpr uint32_t IoBaseMask = 0xFFFFFF00;

struct CardRegister {
    const char* Key;
    uint16_t Offset;
};
constexpr CardRegister CardRegisters[] = {
    {"card.vgaInit0", 0x28},      {"card.vgaInit1", 0x2C},
    {"card.pllCtrl0", 0x40},      {"card.dacMode", 0x4C},
    {"card.vidProcCfg", 0x5C},    {"card.vidScreenSize", 0x98},
    {"card.vidDesktopStartAddr", 0xE4}, {"card.vidDesktopOverlayStride", 0xE8},
};

constexpr uint16_t MiscOutputRead = 0x3CC;
constexpr uint16_t SequencerIndex = 0x3C4;
constexpr uint16_t ColourCrtcIndex = 0x3D4;
constexpr uint16_t MonoCrtcIndex = 0x3B4;
constexpr uint8_t MiscColourAddressing = 0x01;
constexpr uint16_t ColourInputStatus = 0x3DA;
constexpr uint16_t MonoInputStatus = 0x3BA;
constexpr uint8_t VerticalRetrace = 0x08;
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
    for (uint16_t device : VoodooDevices) {
        CpuRegisters r;
        r.EAX = 0xB102;
        r.ECX = device;
        r.EDX = VoodooVendor;
        r.ESI = 0;
        interrupt_1A(&r);
        if (uint8_t(r.EAX >> 8) != 0) continue;
        card.Device = device;
        card.Handle = uint16_t(r.EBX);
        CpuRegisters c;
        c.EAX = 0xB10A;
        c.EBX = card.Handle;
        c.EDI = IoBaseRegister;
        interrupt_1A(&c);
        card.Found = uint8_t(c.EAX >> 8) == 0;
        card.Config18 = c.ECX;
        break;
    }
    return card;
}

uint8_t indexed_read(uint16_t index_port, uint8_t index) {
    out8(index_port, index);
    return in8(uint16_t(index_port + 1));
}

void out_indexed(const char* group, uint8_t index, uint8_t value) {
    out_text(group);
    out_hex(index, 2);
    out_text("=");
    out_hex(value, 2);
    out_end_line();
}

}  // namespace

void probe_pci(uint32_t) {
    CpuRegisters r;
    r.EAX = 0xB101;
    r.EDI = 0;
    interrupt_1A(&r);
    out_field_hex("pci.signature", r.EDX, 8);
    PciCard card = find_card();
    out_field_hex("pci.found", card.Found, 1);
    out_field_hex("pci.device", card.Device, 4);
    out_field_hex("pci.handle", card.Handle, 4);
    out_field_hex("pci.config18", card.Config18, 8);
}

void probe_card(uint32_t) {
    PciCard card = find_card();
    if (!card.Found) return out_text("!probe: no card\r\n");
    uint16_t base = uint16_t(card.Config18 & IoBaseMask);
    for (const CardRegister& reg : CardRegisters) out_field_hex(reg.Key, in32(uint16_t(base + reg.Offset)), 8);
}

void probe_vga(uint32_t) {
    uint8_t misc = in8(MiscOutputRead);
    out_field_hex("vga.misc", misc, 2);
    for (uint8_t i = 0; i < SequencerRegisters; ++i) out_indexed("vga.seq", i, indexed_read(SequencerIndex, i));
    uint16_t crtc = (misc & MiscColourAddressing) ? ColourCrtcIndex : MonoCrtcIndex;
    for (uint8_t i = 0; i < StandardCrtcRegisters; ++i) out_indexed("vga.crtc", i, indexed_read(crtc, i));
    for (uint8_t i : ExtensionCrtcRegisters) out_indexed("vga.crtc", i, indexed_read(crtc, i));
}

// Reads input status 1 at the port of the current addressing as often as asked (in
// hexadecimal) and counts the reads that show a vertical retrace; also what the port
// of the other addressing reads.
void probe_retrace(uint32_t reads) {
    bool colour = in8(MiscOutputRead) & MiscColourAddressing;
    uint16_t port = colour ? ColourInputStatus : MonoInputStatus;
    uint32_t in_retrace = 0;
    for (uint32_t i = 0; i < reads; ++i)
        if (in8(port) & VerticalRetrace) ++in_retrace;
    out_field_hex("retrace.port", port, 4);
    out_field_dec("retrace.reads", in_retrace);
    out_field_hex("retrace.other", in8(colour ? MonoInputStatus : ColourInputStatus), 2);
}
