// The CPU's I/O ports: each access goes to the card's window or to the VGA, is
// logged in order, and lets the beam run on by a fixed number of pixel clocks (about
// a microsecond of ISA bus time at VGA clocks), so that a program polling input
// status 1 sees the retrace end and begin as on a real card.
#include "platform/sim/card_model.h"
#include "platform/sim/display_analyser.h"
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"
#include "platform/sim/vga_dac.h"

namespace sim {
namespace {

constexpr uint64_t PixelClocksPerPortAccess = 24;

bool in_card_window(const Pc::Impl& pc, uint16_t port) {
    return pc.config.card != CardKind::None && port >= pc.config.io_base &&
           port - pc.config.io_base < CardWindowBytes;
}

uint8_t read_byte(Pc::Impl& pc, uint16_t port) {
    if (in_card_window(pc, port)) return card_read8(pc.card, uint16_t(port - pc.config.io_base));
    if (port == vga_input_status_port(pc.vga)) {
        vga_input_status_read(pc.vga);
        return beam_status(analyse_display(pc.vga, card_of(pc)), pc.beam_clocks);
    }
    uint8_t value;
    if (vga_dac_read(pc.vga, port, value) || vga_port_read(pc.vga, port, value)) return value;
    return FloatingBus;
}

void write_byte(Pc::Impl& pc, uint16_t port, uint8_t value) {
    if (in_card_window(pc, port))
        card_write8(pc.card, uint16_t(port - pc.config.io_base), value);
    else
        vga_port_write(pc.vga, port, value);
}

bool whole_register(const Pc::Impl& pc, uint16_t port) {
    return in_card_window(pc, port) && in_card_window(pc, uint16_t(port + 3));
}

void record(Pc::Impl& pc, PortAccess access) {
    pc.port_log.push_back(access);
    pc.beam_clocks += PixelClocksPerPortAccess;
}

}  // namespace

const CardRegisters* card_of(const Pc::Impl& pc) {
    return pc.config.card != CardKind::None ? &pc.card : nullptr;
}

uint8_t Pc::in8(uint16_t port) {
    uint8_t value = read_byte(*impl_, port);
    record(*impl_, {PortAccess::Read, 8, port, value});
    return value;
}

void Pc::out8(uint16_t port, uint8_t value) {
    write_byte(*impl_, port, value);
    record(*impl_, {PortAccess::Write, 8, port, value});
}

uint32_t Pc::in32(uint16_t port) {
    uint32_t value = 0;
    if (whole_register(*impl_, port)) {
        value = card_read32(impl_->card, uint16_t(port - impl_->config.io_base));
    } else {
        for (uint16_t lane = 0; lane < 4; ++lane)
            value |= uint32_t(read_byte(*impl_, uint16_t(port + lane))) << (8 * lane);
    }
    record(*impl_, {PortAccess::Read, 32, port, value});
    return value;
}

void Pc::out32(uint16_t port, uint32_t value) {
    if (whole_register(*impl_, port)) {
        card_write32(impl_->card, uint16_t(port - impl_->config.io_base), value);
    } else {
        for (uint16_t lane = 0; lane < 4; ++lane)
            write_byte(*impl_, uint16_t(port + lane), uint8_t(value >> (8 * lane)));
    }
    record(*impl_, {PortAccess::Write, 32, port, value});
}

const std::vector<PortAccess>& Pc::port_log() const { return impl_->port_log; }

void Pc::clear_port_log() { impl_->port_log.clear(); }

MonitorView Pc::monitor() const { return analyse_display(impl_->vga, card_of(*impl_)); }

}  // namespace sim
