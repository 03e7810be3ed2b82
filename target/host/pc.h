// The simulated PC behind the platform interface on the host: register models of the
// VGA and the card's I/O window, a 1 MB real-mode memory with the interrupt vector
// table, the card's BIOS as the previous INT 10h handler, a PCI BIOS, a DOS, a console
// and a keyboard. Tests, the simulator tool and benchmarks drive it as programs and
// the hardware would. One Pc is "current" at a time: the platform operations act on it.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "hw/far_address.h"
#include "hw/register_frame.h"
#include "target/host/program_copy.h"

struct ProgramState;

namespace sim {

struct PortAccess {
    enum Kind : uint8_t { Read, Write };
    Kind kind;
    uint8_t width;  // 8 or 32
    uint16_t port;
    uint32_t value;
    bool operator==(const PortAccess&) const = default;
};

enum class CardKind { Voodoo3, Banshee, None };

struct PciDevice {
    uint16_t vendor;
    uint16_t device;
    uint32_t config18;  // I/O base register (configuration offset 0x18)
};

struct PcConfig {
    CardKind card = CardKind::Voodoo3;   // None: a VGA card with a VESA BIOS, no Voodoo
    bool vesa_bios = true;               // false: 4F00h is not answered
    uint16_t video_memory_mb = 16;
    bool pci_bios = true;
    bool pci_config_read_fails = false;
    std::vector<PciDevice> extra_pci_devices;
    bool dbcs = false;                   // DOS reports a lead-byte table with one range
    uint16_t io_base = 0xC100;           // the card's I/O window
};

// CPU flags word of the interrupted code, as INT pushes it and IRET restores it.
constexpr uint16_t FlagCarry = 0x0001;
constexpr uint16_t FlagInterrupt = 0x0200;
constexpr uint16_t FlagDirection = 0x0400;

// An interrupt handler of the simulated PC: it receives the registers and the flags
// that its IRET will restore.
using InterruptHandler = std::function<void(RegisterFrame& regs, uint16_t& flags)>;

// What a monitor connected to the card receives, derived from the register models.
struct MonitorView {
    double clock_hz;        // pixel clock after the sequencer's divide-by-2
    double hfreq_hz;
    double vfreq_hz;
    int active_width;       // pixels
    int active_height;      // lines
    int htotal;             // pixels
    int vtotal;             // lines
    int hsync_start, hsync_end;  // pixels
    int vsync_start, vsync_end;  // lines
    bool hsync_negative, vsync_negative;
    bool double_scan;
    bool interlace;
    int char_width;         // 8 or 9
};


class Pc {
public:
    explicit Pc(const PcConfig& config = {});
    ~Pc();
    Pc(const Pc&) = delete;
    Pc& operator=(const Pc&) = delete;

    const PcConfig& config() const;

    // Ports, as the CPU reaches them; every access is logged in order.
    uint8_t in8(uint16_t port);
    void out8(uint16_t port, uint8_t value);
    uint32_t in32(uint16_t port);
    void out32(uint16_t port, uint32_t value);
    const std::vector<PortAccess>& port_log() const;
    void clear_port_log();

    // Register models, read and written without going through ports (not logged).
    uint8_t crtc(uint8_t index) const;
    void set_crtc(uint8_t index, uint8_t value);
    uint8_t seq(uint8_t index) const;
    void set_seq(uint8_t index, uint8_t value);
    uint8_t misc() const;
    void set_misc(uint8_t value);
    uint8_t attr(uint8_t index) const;
    uint32_t card_reg(uint16_t offset) const;       // offset within the I/O window
    void set_card_reg(uint16_t offset, uint32_t value);

    // The display analyser.
    MonitorView monitor() const;

    // 1 MB real-mode memory.
    uint8_t* memory();
    uint8_t read8(uint32_t linear) const;
    uint16_t read16(uint32_t linear) const;
    void write8(uint32_t linear, uint8_t value);
    void write16(uint32_t linear, uint16_t value);
    FarAddress vector(uint8_t number) const;
    void set_vector(uint8_t number, FarAddress address);

    // Interrupt handlers live at far addresses; an INT goes to the one the vector names.
    void install_handler(FarAddress at, InterruptHandler handler);
    void call_handler(FarAddress at, RegisterFrame& regs, uint16_t& flags);
    void int_call(uint8_t number, RegisterFrame& regs, uint16_t& flags);
    void int10(RegisterFrame& regs);   // as a program does it, with its own flags
    void tick();                       // one timer interrupt (IRQ 0, INT 08h)
    FarAddress stack() const;          // the CPU's SS:SP (SS in Segment, SP in Offset)
    void set_stack(FarAddress ss_sp);
    bool interrupts_enabled() const;
    void set_interrupts_enabled(bool on);
    uint32_t bios_ticks() const;       // ticks counted by the BIOS timer handler
    FarAddress bios_video_handler() const;
    FarAddress bios_timer_handler() const;

    // DOS.
    std::string& console();            // everything written to the standard output
    void push_keys(const std::string& keys);
    size_t keys_waiting() const;

    // Program copies.
    ProgramCopy& load_program();       // a new copy, DOS memory allocated, data zeroed,
                                       // its entries installed as handlers at its segment
    std::vector<ProgramCopy*> copies();
    ProgramCopy& running_copy();       // the copy whose code runs now
    void set_running_copy(ProgramCopy* copy);

    struct Impl;
    Impl& impl();

private:
    std::unique_ptr<Impl> impl_;
};

Pc& current_pc();

}  // namespace sim
