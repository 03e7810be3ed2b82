#include "hw/platform.h"
#include "installer/flag_text.h"
#include "installer/machine_numbers.h"
#include "installer/reports.h"
#include "resident/resident_block.h"
#include "resident/program_state.h"

void print_status() {
    const ResidentOptions& options = program_state().Block.Options;
    video_set_mode(TextMode80x25);
    console_print("Status:-\n");
    console_print("\t enabled = %s\n", flag_text(options.Enabled));
    console_print("\t VGA hook enabled = %s\n", flag_text(options.VgaHookEnabled));
    console_print("\t original VESA 1024x768 = %s\n", flag_text(options.OriginalVesa1024x768));
    console_print("\t video memory = %d MB\n", int(int8_t(options.VideoMemoryMB)));
    console_print("\t ModeX wait time = %d\n", int(options.ModeXWaitTime));
    console_print("\t center_x = %i\n", int(options.center_x));
    console_print("\t center_y = %i\n", int(options.center_y));
    console_print("\t horizontal sync delay = %i\n", int(options.HorizontalSyncDelay));
    console_print("\t horizontal disp delay = %i\n", int(options.HorizontalDispDelay));
    if (pm_interface_available() != 0)
        console_print("\t own protected mode interface = %s\n",
                      flag_text(options.OwnProtectedModeInterface));
    console_print("\t DBCS 640x480 text mode = %s\n", flag_text(options.DbcsTextMode));
}
