// Direct access to the register models for tests, the tool and the BIOS models:
// no port traffic, no log entry, no beam time, and no write protection (the values
// are set as a debugger would set them).
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"

namespace sim {

uint8_t Pc::crtc(uint8_t index) const { return impl_->vga.crtc[index]; }
void Pc::set_crtc(uint8_t index, uint8_t value) { impl_->vga.crtc[index] = value; }
uint8_t Pc::seq(uint8_t index) const { return impl_->vga.seq[index % SeqRegisterCount]; }
void Pc::set_seq(uint8_t index, uint8_t value) { impl_->vga.seq[index % SeqRegisterCount] = value; }
uint8_t Pc::misc() const { return impl_->vga.misc; }
void Pc::set_misc(uint8_t value) { impl_->vga.misc = value; }
uint8_t Pc::attr(uint8_t index) const { return impl_->vga.attr[index % AttrRegisterCount]; }
void Pc::set_attr(uint8_t index, uint8_t value) {
    impl_->vga.attr[index % AttrRegisterCount] = value;
}
uint8_t Pc::graphics(uint8_t index) const {
    return impl_->vga.graphics[index % GraphicsRegisterCount];
}
void Pc::set_graphics(uint8_t index, uint8_t value) {
    impl_->vga.graphics[index % GraphicsRegisterCount] = value;
}
uint8_t Pc::dac(uint8_t index, uint8_t component) const {
    return impl_->vga.dac[index][component % DacComponents];
}
uint32_t Pc::card_reg(uint16_t offset) const { return card_read32(impl_->card, offset); }
void Pc::set_card_reg(uint16_t offset, uint32_t value) { card_write32(impl_->card, offset, value); }

}  // namespace sim
