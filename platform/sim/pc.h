// The simulated PC behind the platform interface on the host: register models of the
// VGA and the card's I/O window, a 1 MB real-mode memory with the interrupt vector
// table, the card's BIOS as the previous INT 10h handler, a PCI BIOS, a DOS, a console
// and a keyboard. Tests, the simulator tool and benchmarks drive it as programs and
// the hardware would. One Pc is "current" at a time: the platform operations act on it.
#pragma once
#include "hw/far_address.h"
#include "hw/register_frame.h"
#include "platform/sim/picture.h"
#include "platform/sim/program_copy.h"
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
    CardKind card = CardKind::Voodoo3;  // None: a VGA card with a VESA BIOS, no Voodoo
    bool vesa_bios = true;              // false: 4F00h is not answered
    uint16_t vbe_version = 0x0300;      // below 0x0300 the VBE 3.0 mode fields stay 0
    uint16_t video_memory_mb = 16;
    bool pci_bios = true;
    bool pci_config_read_fails = false;
    std::vector<PciDevice> extra_pci_devices = {};
    bool dbcs = false;          // DOS reports a lead-byte table with one range
    uint16_t io_base = 0xC100;  // the card's I/O window
};

// CPU flags word of the interrupted code, as INT pushes it and IRET restores it (its
// carry is hw's CarryFlag).
constexpr uint16_t FlagInterrupt = 0x0200;

// An interrupt handler of the simulated PC: it receives the registers and the flags
// that its IRET will restore.
using InterruptHandler = std::function<void(RegisterFrame& regs, uint16_t& flags)>;

// What a monitor connected to the card receives, derived from the register models.
struct MonitorView {
    double clock_hz;  // pixel clock after the sequencer's divide-by-2
    double hfreq_hz;
    double vfreq_hz;
    int active_width;              // pixels
    int active_height;             // lines
    int htotal;                    // pixels
    int vtotal;                    // lines
    int hsync_start, hsync_end;    // pixels
    int vsync_start, vsync_end;    // lines
    int hblank_start, hblank_end;  // pixels
    int vblank_start, vblank_end;  // lines
    bool hsync_negative, vsync_negative;
    bool double_scan;
    bool interlace;
    int char_width;  // 8 or 9
    bool syncs_held;  // CRTC 17h bit 7 clear: neither sync reaches the monitor
};

// How a run of the program ended. copy stays valid after the run; unless the
// program stayed resident, its memory has been given back to DOS.
struct RunResult {
    int exit_code;
    bool resident;
    ProgramCopy* copy;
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
    void set_attr(uint8_t index, uint8_t value);
    uint8_t graphics(uint8_t index) const;  // graphics controller, 0x3CE/0x3CF
    void set_graphics(uint8_t index, uint8_t value);
    uint8_t dac(uint8_t index, uint8_t component) const;  // 6 bits; red 0, green 1, blue 2
    uint32_t card_reg(uint16_t offset) const;             // offset within the I/O window
    void set_card_reg(uint16_t offset, uint32_t value);

    // The display analyser, and what the monitor shows of one frame.
    MonitorView monitor() const;
    Picture picture() const;

    // 1 MB real-mode memory.
    uint8_t* memory();
    uint8_t read8(uint32_t linear) const;
    uint16_t read16(uint32_t linear) const;
    void write8(uint32_t linear, uint8_t value);
    void write16(uint32_t linear, uint16_t value);
    uint32_t read32(uint32_t linear) const;
    void write32(uint32_t linear, uint32_t value);
    // Physical addresses as a 32-bit program reaches them: the first MB as above (no
    // wrap), the linear frame buffer from LinearFrameBufferBase on; reads elsewhere
    // float high and writes are lost.
    uint8_t physical_read8(uint32_t address) const;
    void physical_write8(uint32_t address, uint8_t value);

    // The card's video memory (config().video_memory_mb): behind the linear frame
    // buffer and the A000h window, the VGA's planes side by side.
    uint32_t video_memory_size() const;
    uint8_t* video_memory();
    const uint8_t* video_memory() const;
    // The video memory offset where the video processor fetches a line of the
    // desktop, from its start address and stride registers.
    uint32_t desktop_line(uint32_t line) const;

    FarAddress vector(uint8_t number) const;
    void set_vector(uint8_t number, FarAddress address);

    // Interrupt handlers live at far addresses; an INT goes to the one the vector names.
    void install_handler(FarAddress at, InterruptHandler handler);
    void remove_handler(FarAddress at);
    void call_handler(FarAddress at, RegisterFrame& regs, uint16_t& flags);
    void int_call(uint8_t number, RegisterFrame& regs, uint16_t& flags);
    void int10(RegisterFrame& regs);  // as a program does it, with its own flags
    // INT 10h as a program makes it for a function that fills or reads a block: ES:DI
    // at the program's buffer, the function in AX, BX and CX as the program gives them.
    RegisterFrame int10_with_buffer(FarAddress buffer, uint16_t ax, uint16_t bx = 0,
                                    uint16_t cx = 0);
    void tick();               // one timer interrupt (IRQ 0, INT 08h)
    FarAddress stack() const;  // the CPU's SS:SP (SS in Segment, SP in Offset)
    void set_stack(FarAddress ss_sp);
    bool interrupts_enabled() const;
    uint16_t cpu_flags() const;  // the FLAGS image that PUSHF or INT would push
    void set_interrupts_enabled(bool on);
    uint32_t bios_ticks() const;  // ticks counted by the BIOS timer handler
    FarAddress bios_video_handler() const;
    FarAddress bios_timer_handler() const;
    uint8_t loaded_font_height(uint8_t block) const;  // lines per character of a font
                                                      // block the BIOS loaded, 0 if none

    // PCI BIOS (INT 1Ah AX=B101h, B102h, B10Ah), with the results the calls return.
    uint32_t pci_bios_present();
    uint8_t pci_find_device(uint16_t device, uint16_t vendor, uint16_t index, uint16_t& handle);
    uint8_t pci_read_config32(uint16_t handle, uint16_t reg, uint32_t& value);

    // DOS.
    std::string& console();  // everything written to the standard output
    // DOS's standard output: the text into console(), and on the screen through the
    // video BIOS's teletype (INT 10h AH=0Eh through the current vector), each "\n" as
    // carriage return and line feed, a tab as blanks to the next eighth column.
    void dos_write(const char* text, uint16_t length);
    void push_keys(const std::string& keys);
    size_t keys_waiting() const;
    void wait_key();  // takes one key press; with none left, counts the wait
    // Takes one key press as the program reads it: a 0 and the next character are a
    // cursor or function key, returned as that scan code in the high byte. With none
    // left, a real PC would wait for ever: the simulation counts the wait and answers
    // Esc, which ends every key loop of the programs.
    uint16_t read_key();
    // Runs each time a program asks read_key for a key, before it gets one: what a
    // person sees on the screen before pressing the next key.
    using KeyWaitHook = std::function<void()>;
    void set_key_wait_hook(KeyWaitHook hook);
    size_t unanswered_key_waits() const;
    void dos_dbcs_table(FarAddress& table, uint8_t& status);
    // The disk (platform/sim/dos_files.cpp): files put there by name, as a program
    // would find them, and what is there now (null when there is none).
    void put_file(const std::string& name, const std::string& contents);
    const std::string* file(const std::string& name) const;
    // The power fails before the given number of further changes to the disk (a
    // create, a write, the close of a file written, a delete, a rename) are made: the
    // change after them throws PowerCut, with the disk as the changes before it left it.
    void cut_power_after(int changes);
    // The standard output redirected to a file, as "> LIST.TXT" does: the console
    // still captures the text, but IOCTL 4400h answers that it is no console.
    void set_output_redirected(bool redirected);
    [[noreturn]] void dos_keep_resident(uint8_t code, uint16_t paragraphs);
    bool dos_free_block(uint16_t segment);  // false when no control block precedes it
    // The upper memory link state (INT 21h AX=5802h/5803h). This DOS has no upper
    // memory blocks, so linking them leaves the chain as it is.
    uint8_t umb_link() const;
    void set_umb_link(uint8_t linked);
    void free_blocks_of(uint16_t owner);  // as DOS does when a program ends
    uint16_t largest_free_block() const;  // paragraphs

    // Program copies.
    ProgramCopy& load_program();  // a new running copy, DOS memory allocated, data zeroed,
                                  // its entries installed as handlers at its segment
    std::vector<ProgramCopy*> copies();
    ProgramCopy& running_copy();               // the copy whose code runs now
    void set_running_copy(ProgramCopy* copy);  // nullptr: the command shell runs
    // Loads a copy and runs installer_main with the program name and words as its
    // arguments, as DOS runs QUORVEL.COM from the command line.
    RunResult run_program(const std::vector<std::string>& words);
    // The same for another program of the same core (QVTUNE.COM), by its main function.
    using ProgramMain = int (*)(int argc, const char* const* argv);
    RunResult run_program(const std::vector<std::string>& words, ProgramMain main);

    struct Impl;
    Impl& impl();

private:
    std::unique_ptr<Impl> impl_;
};

Pc& current_pc();

}  // namespace sim
