#include "resident/resident_block.h"

void resident_block_defaults(ResidentBlock& block, uint16_t psp) {
    block.ResidentPsp = psp;
    block.Signature = ValidSignature;
    block.ModeXCountdown = 0;
    block.SyncsHeld = 0;
    // The installer's option table gives the options their defaults.
    block.Options = ResidentOptions{};
    block.Monitor = BuiltinTimingRates;
}

uint16_t pm_interface_available() { return 0; }
uint16_t pm_interface_offset() { return 0; }
uint16_t pm_interface_segment() { return 0; }
uint16_t pm_interface_length() { return 0; }
