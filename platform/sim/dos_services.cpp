// The DOS calls the system uses: the DBCS lead-byte table, keep resident, free a
// memory block; and the console and keyboard behind standard output and input, the
// output written to the screen through the video BIOS as DOS's console driver does.
#include "hw/register_frame.h"
#include "platform/sim/bios_addresses.h"
#include "platform/sim/bios_teletype.h"
#include "platform/sim/dos_layout.h"
#include "platform/sim/dos_memory.h"
#include "platform/sim/pc.h"
#include "platform/sim/pc_impl.h"
#include "platform/sim/sim_fault.h"

namespace sim {

void Pc::dos_dbcs_table(FarAddress& table, uint8_t& status) {
    table = FarAddress{DbcsTableOffset, DosDataSegment};
    status = 0;
}

void Pc::dos_keep_resident(uint8_t code, uint16_t paragraphs) {
    ProgramCopy& copy = running_copy();
    if (&copy == &impl_->shell) throw Fault("keep resident without a running program");
    if (paragraphs < MinimumResidentParagraphs) paragraphs = MinimumResidentParagraphs;
    // A request beyond the block keeps the block as it is, as DOS does.
    arena_resize(*this, copy.psp, paragraphs);
    throw ProgramEnd{code};
}

bool Pc::dos_free_block(uint16_t segment) {
    if (!arena_free(*this, segment)) return false;
    end_copy(*this, segment);
    return true;
}

uint8_t Pc::umb_link() const { return impl_->umb_linked; }
void Pc::set_umb_link(uint8_t linked) { impl_->umb_linked = linked ? 1 : 0; }

uint16_t Pc::largest_free_block() const { return arena_largest_free(*this); }

std::string& Pc::console() { return impl_->console; }

constexpr uint16_t TabColumns = 8;

void Pc::dos_write(const char* text, uint16_t length) {
    impl_->console.append(text, length);
    auto teletype = [this](char character) {
        RegisterFrame regs{};
        regs.AH = VideoTeletype;
        regs.AL = uint8_t(character);
        int10(regs);
    };
    // DOS expands a tab to the next multiple of eight columns; the BIOS would draw it.
    auto column = [this]() { return read8(bda_cursor(read8(BdaActivePage))); };
    for (uint16_t i = 0; i < length; ++i) {
        if (text[i] == '\t') {
            for (uint16_t n = 0; n < TabColumns; ++n) {
                teletype(' ');
                if (column() % TabColumns == 0) break;
            }
            continue;
        }
        if (text[i] == '\n') teletype('\r');
        teletype(text[i]);
    }
}

void Pc::push_keys(const std::string& keys) {
    impl_->keys.insert(impl_->keys.end(), keys.begin(), keys.end());
}

size_t Pc::keys_waiting() const { return impl_->keys.size(); }

// A wait takes one key press, a cursor or function key whole, as on DOS.
void Pc::wait_key() { read_key(); }

uint16_t Pc::read_key() {
    constexpr uint16_t Escape = 0x1B;
    if (impl_->key_wait_hook) impl_->key_wait_hook();
    auto& keys = impl_->keys;
    if (keys.empty()) {
        ++impl_->unanswered_key_waits;
        return Escape;
    }
    uint8_t character = uint8_t(keys.front());
    keys.pop_front();
    if (character != 0 || keys.empty()) return character;
    uint8_t scan = uint8_t(keys.front());
    keys.pop_front();
    return uint16_t(scan << 8);
}

void Pc::set_key_wait_hook(KeyWaitHook hook) { impl_->key_wait_hook = std::move(hook); }

size_t Pc::unanswered_key_waits() const { return impl_->unanswered_key_waits; }

}  // namespace sim
