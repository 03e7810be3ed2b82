#include "resident/resident_block.h"

void resident_block_defaults(ResidentBlock& block, uint16_t psp) {
    block.ResidentPsp = psp;
    block.Signature = ValidSignature;
    block.ModeXCountdown = 0;
    ResidentOptions& options = block.Options;
    options.UnloadRequest = 0;
    options.Enabled = 1;
    options.VideoMemoryMB = 0;
    options.ModeXWaitTime = 5;
    options.Picture = Placement{};  // centred, both delays 0
    options.OwnProtectedModeInterface = pm_interface_available() != 0 ? 1 : 0;
    options.VgaHookEnabled = 1;
    options.OriginalVesa1024x768 = 1;
    options.DbcsTextMode = 0;
    options.StandardVbeNumbers = 0;
    options.TrueInterlace = 0;
    options.SyncGuard = 0;
    block.Monitor = BuiltinTimingRates;
}

uint16_t pm_interface_available() { return 0; }
uint16_t pm_interface_offset() { return 0; }
uint16_t pm_interface_segment() { return 0; }
uint16_t pm_interface_length() { return 0; }
