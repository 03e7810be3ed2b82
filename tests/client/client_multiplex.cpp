// The programs resident on the multiplex interrupt INT 2Dh, as a memory lister finds
// them: every number that answers the installation check, with its version and
// signature (maker, product, description), the interrupts its hook list names, and
// which of those entries start with an interrupt sharing header.
#include "hw/platform.h"
#include "tests/client/client.h"
#include "tests/client/client_fields.h"

namespace {

constexpr uint8_t MultiplexInterrupt = 0x2D;
constexpr uint8_t InstallationCheck = 0x00;
constexpr uint8_t ChainedInterrupts = 0x04;
constexpr uint8_t InUse = 0xFF;
constexpr uint8_t HookList = 0x04;
constexpr uint16_t SignatureBytes = 16;
constexpr uint16_t DescriptionMax = 64;
constexpr uint16_t HookEntryBytes = 3;
constexpr uint16_t MultiplexNumbers = 256;
// The sharing header: a short jump over its 18 bytes, and the signature at offset 6.
constexpr uint16_t SharingJump = 0x10EB;
constexpr uint16_t SharingSignatureOffset = 6;
constexpr uint16_t SharingSignature = 0x424B;

BiosRegs ask(uint16_t number, uint8_t function) {
    BiosRegs r = bios_regs();
    r.EAX = uint32_t(number << 8 | function);
    bios_interrupt(MultiplexInterrupt, &r);
    return r;
}

void out_chars(FarAddress at, uint16_t count, bool stop_at_nul) {
    char one[2] = {0, 0};
    for (uint16_t i = 0; i < count; ++i) {
        one[0] = char(far_read8(far_advance(at, i)));
        if (one[0] == 0 && stop_at_nul) return;
        out_text(one);
    }
}

// "multiplex=NN VVVV MAKER...PRODUCT. description", then "multiplex.NN.hooks=" with
// the vectors of the hook list, 2Dh last, and "multiplex.NN.shared=" with those whose
// entry starts with a sharing header.
void list_one(uint16_t number) {
    BiosRegs check = ask(number, InstallationCheck);
    if (uint8_t(check.EAX) != InUse) return;
    FarAddress signature{uint16_t(check.EDI), uint16_t(check.EDX)};
    out_text("multiplex=");
    out_hex(number, 2);
    out_text(" ");
    out_hex(uint16_t(check.ECX), 4);
    out_text(" ");
    out_chars(signature, SignatureBytes, false);
    out_text(" ");
    out_chars(far_advance(signature, SignatureBytes), DescriptionMax, true);
    out_end_line();
    BiosRegs list = ask(number, ChainedInterrupts);
    if (uint8_t(list.EAX) != HookList) return;
    FarAddress list_start{uint16_t(list.EBX), uint16_t(list.EDX)};
    for (uint8_t pass = 0; pass < 2; ++pass) {
        bool headers = pass == 1;
        out_text("multiplex.");
        out_hex(number, 2);
        out_text(headers ? ".shared=" : ".hooks=");
        FarAddress hook = list_start;
        const char* separator = "";
        for (uint16_t i = 0; i < MultiplexNumbers; ++i) {
            uint8_t vector = far_read8(hook);
            FarAddress entry{far_read16(far_advance(hook, 1)), hook.Segment};
            bool shared = far_read16(entry) == SharingJump &&
                          far_read16(far_advance(entry, SharingSignatureOffset)) == SharingSignature;
            if (!headers || shared) {
                out_text(separator);
                out_hex(vector, 2);
                separator = " ";
            }
            if (vector == MultiplexInterrupt) break;
            hook = far_advance(hook, HookEntryBytes);
        }
        out_end_line();
    }
}

}  // namespace

void command_multiplex(const char* const*) {
    if (far_is_null(get_vector(MultiplexInterrupt))) return;
    for (uint16_t number = 0; number < MultiplexNumbers; ++number) list_one(number);
}
