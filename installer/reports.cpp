// The console reports, all from the running copy's ResidentBlock, and the usage text.
#include "installer/reports.h"
#include "hw/platform.h"
#include "hw/video_bios.h"
#include "installer/console_print.h"
#include "installer/monitor_option.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"
#include <cstdint>

namespace {

// How the reports show a flag that holds 0 or 1.
const char* flag_text(uint8_t flag) { return flag != 0 ? "on" : "off"; }

// A page of a report waits for a key only on the console: output redirected to a file
// ("-l > LIST.TXT") shows no page to wait over, and the run must end on its own.
void end_page() {
    if (output_is_console() != 0) wait_key();
}

}  // namespace

void print_status() {
    video_set_mode(TextMode80x25);
    print_status_lines();
}

void print_status_lines() {
    const ResidentOptions& options = program_state().Block.Options;
    console_print("Status:-\n");
    console_print("\t enabled = %s\n", flag_text(options.Enabled));
    console_print("\t VGA hook enabled = %s\n", flag_text(options.VgaHookEnabled));
    console_print("\t original VESA 1024x768 = %s\n", flag_text(options.OriginalVesa1024x768));
    console_print("\t video memory = %d MB\n", int(int8_t(options.VideoMemoryMB)));
    console_print("\t ModeX wait time = %d\n", int(options.ModeXWaitTime));
    console_print("\t center_x = %i\n", int(options.Picture.center_x));
    console_print("\t center_y = %i\n", int(options.Picture.center_y));
    console_print("\t horizontal sync delay = %i\n", int(options.Picture.HorizontalSyncDelay));
    console_print("\t horizontal disp delay = %i\n", int(options.Picture.HorizontalDispDelay));
    if (pm_interface_available() != 0)
        console_print("\t own protected mode interface = %s\n",
                      flag_text(options.OwnProtectedModeInterface));
    console_print("\t DBCS 640x480 text mode = %s\n", flag_text(options.DbcsTextMode));
    console_print("\t VBE 1.2 mode numbers = %s\n", flag_text(options.StandardVbeNumbers));
    console_print("\t true interlace = %s\n", flag_text(options.TrueInterlace));
    print_monitor_in_force("\t monitor = ");
}

void print_mode_list() {
    const ModeTable& modes = program_state().Block.Modes;
    print_monitor_in_force("Modes made for the monitor ");
    uint16_t n = 0;
    while (n < ModeSlots && modes.Slot[n].ModeNumber != NoMode) {
        const ModeEntry& entry = modes.Slot[n];
        console_print("\n\n");
        if (entry.ModeNumber >= FirstAddedMode) {
            console_print("Quorvel mode %x [%d x %d %d]\n", unsigned(entry.ModeNumber),
                          int(entry.Width), int(entry.Height), int(entry.BitsPerPixel));
            console_print("Horz HZ...... %lu\n", uint32_t(entry.HorzHZ));
            console_print("Vert HZ...... %lu\n", uint32_t(entry.VertHZ));
            if (mode_withheld(entry)) console_print("Withheld..... not offered\n");
        } else {
            console_print("original VESA mode %x [%d x %d]\n", unsigned(entry.ModeNumber),
                          int(entry.Width), int(entry.Height));
        }
        end_page();
        ++n;
    }
    // Each added timing takes a pair of slots, one per pixel depth.
    console_print("\nFree space left for %d modes\n", int((ModeSlots - n) >> 1));
    end_page();
}

void print_last_modex() {
    const ModeEntry& last = program_state().Block.Modes.Slot[LastModeXSlot];
    console_print("Last ModeX Mode Information\n");
    console_print("Actual Width. %d\n", int(last.Width));
    console_print("Actual Height %d\n", int(last.Height));
    console_print("HTotal....... %d\n", int(last.HTotal));
    console_print("HDispEnd..... %d\n", int(last.HDispEnd));
    console_print("HBlankStart.. %d\n", int(last.HBlankStart));
    console_print("HSyncStart... %d\n", int(last.HSyncStart));
    console_print("HSyncEnd..... %d\n", int(last.HSyncEnd));
    console_print("HBlankEnd.... %d\n", int(last.HBlankEnd));
    console_print("VTotal....... %d\n", int(last.VTotal));
    console_print("VDispEnd..... %d\n", int(last.VDispEnd));
    console_print("VBlankStart.. %d\n", int(last.VBlankStart));
    console_print("VSyncStart... %d\n", int(last.VSyncStart));
    console_print("VSyncEnd..... %d\n", int(last.VSyncEnd));
    console_print("VBlankEnd.... %d\n", int(last.VBlankEnd));
    console_print("DoubleScan... %d\n", int(last.DoubleScan));
    console_print("Interlace.... %d\n", int(last.Interlace));
    console_print("DotClockHZ... %lu\n", uint32_t(last.DotClockHZ));
    console_print("Horz HZ...... %lu\n", uint32_t(last.HorzHZ));
    console_print("Vert HZ...... %lu\n", uint32_t(last.VertHZ));
    end_page();
}

const char UsageText[] = "Usage:TSR\t[options]\n"
                         "Options:-\n"
                         "\t-h - cmdline options\n"
                         "\t-u - unload and restore\n"
                         "\t-e - enable/disable TSR\n"
                         "\t-v - enable/disable VGA hook (for standard pc monitor)\n"
                         "\t-o - enable/disable original 1024x768 VESA mode\n"
                         "\t-p - enable/disable own protected mode interface\n"
                         "\t-d - enable/disable DBCS 640x480 text mode\n"
                         "\t-t - enable/disable true interlace (Voodoo3)\n"
                         "\t-m<1-48> - set default video memory\n"
                         "\t-w<1-255> - delay before trying to reprogram ModeX modes\n"
                         "\t-w0 - ModeX reprogram disable\n"
                         "\t-x<-16/16> - screen horizontal position\n"
                         "\t-y<-8/8> - screen vertical position\n"
                         "\t-1<1-3> - horizontal sync delay\n"
                         "\t-2<1-3> - horizontal disp delay\n"
                         "\t-i - information on the last ModeX called\n"
                         "\t-l - display current modes in memory\n"
                         "\t-n - enable/disable VBE 1.2 mode numbers for the added modes\n"
                         "\t-r<monitor> - make the modes for a monitor (as QVTUNE /M:)\n";
