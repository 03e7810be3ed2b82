// The rows of QUORVEL's field options, and the usage text's order.
#include "installer/option_table.h"
#include <cstddef>
#include <limits>

namespace {

// The ranges of the video memory size (MB) and the Mode X wait (ticks), as the command
// line accepts them: no lower bound for the size, as users know the option; the
// position and delay ranges are the placement's.
constexpr int16_t VideoMemoryMBMin = std::numeric_limits<int16_t>::min();
constexpr int16_t VideoMemoryMBMax = 48;
constexpr int16_t ModeXWaitTimeMin = 0, ModeXWaitTimeMax = 255;

constexpr uint8_t field_of(size_t offset) { return uint8_t(offset); }
#define OPTION_FIELD(member) field_of(offsetof(ResidentOptions, member))

constexpr OptionRow toggle(char letter, uint8_t field, const char* label, int16_t on,
                           const char* usage, uint16_t (*available)() = nullptr) {
    return OptionRow{letter, OptionKind::Toggle, field, FieldWidth::Byte, 0, 1,
                     nullptr, label, "", on, available, usage};
}

constexpr OptionRow range(char letter, uint8_t field, FieldWidth width, int16_t min,
                          int16_t max, const char* refusal, const char* label, const char* unit,
                          int16_t initial, const char* usage) {
    return OptionRow{letter, OptionKind::Range, field, width, min, max, refusal,
                     label, unit, initial, nullptr, usage};
}

}  // namespace

const OptionRow OptionRows[] = {
    toggle('E', OPTION_FIELD(Enabled), "enabled", 1, "\t-e - enable/disable TSR\n"),
    toggle('V', OPTION_FIELD(VgaHookEnabled), "VGA hook enabled", 1,
           "\t-v - enable/disable VGA hook (for standard pc monitor)\n"),
    toggle('O', OPTION_FIELD(OriginalVesa1024x768), "original VESA 1024x768", 1,
           "\t-o - enable/disable original 1024x768 VESA mode\n"),
    // 0 takes the size the card reports when the command line has been applied.
    range('M', OPTION_FIELD(VideoMemoryMB), FieldWidth::SignedByte, VideoMemoryMBMin,
          VideoMemoryMBMax, "Invalid -m option\n", "video memory", " MB", 0,
          "\t-m<1-48> - set default video memory\n"),
    range('W', OPTION_FIELD(ModeXWaitTime), FieldWidth::Byte, ModeXWaitTimeMin, ModeXWaitTimeMax,
          "Invalid -w option\n", "ModeX wait time", "", 5,
          "\t-w<1-255> - delay before trying to reprogram ModeX modes\n"
          "\t-w0 - ModeX reprogram disable\n"),
    range('X', OPTION_FIELD(Picture.center_x), FieldWidth::Word, CenterXMin, CenterXMax,
          "Invalid -x option\n", "center_x", "", 0, "\t-x<-16/16> - screen horizontal position\n"),
    range('Y', OPTION_FIELD(Picture.center_y), FieldWidth::Word, CenterYMin, CenterYMax,
          "Invalid -y option\n", "center_y", "", 0, "\t-y<-8/8> - screen vertical position\n"),
    range('1', OPTION_FIELD(Picture.HorizontalSyncDelay), FieldWidth::Word, DelayMin, DelayMax,
          "Invalid -1 option\n", "horizontal sync delay", "", 0,
          "\t-1<1-3> - horizontal sync delay\n"),
    range('2', OPTION_FIELD(Picture.HorizontalDispDelay), FieldWidth::Word, DelayMin, DelayMax,
          "Invalid -2 option\n", "horizontal disp delay", "", 0,
          "\t-2<1-3> - horizontal disp delay\n"),
    toggle('P', OPTION_FIELD(OwnProtectedModeInterface), "own protected mode interface", 1,
           "\t-p - enable/disable own protected mode interface\n", pm_interface_available),
    toggle('D', OPTION_FIELD(DbcsTextMode), "DBCS 640x480 text mode", 0,
           "\t-d - enable/disable DBCS 640x480 text mode\n"),
    toggle('N', OPTION_FIELD(StandardVbeNumbers), "VBE 1.2 mode numbers", 0,
           "\t-n - enable/disable VBE 1.2 mode numbers for the added modes\n"),
    toggle('T', OPTION_FIELD(TrueInterlace), "true interlace", 0,
           "\t-t - enable/disable true interlace (Voodoo3)\n"),
    toggle('G', OPTION_FIELD(SyncGuard), "sync guard", 0,
           "\t-g - enable/disable the sync guard (no syncs for timings out of range)\n"),
};
const uint8_t OptionRowCount = sizeof OptionRows / sizeof OptionRows[0];

const CommandUsage CommandUsages[] = {
    {'H', "\t-h - cmdline options\n"},
    {'U', "\t-u - unload and restore\n"},
    {'I', "\t-i - information on the last ModeX called\n"},
    {'L', "\t-l - display current modes in memory\n"},
    {'R', "\t-r<monitor> - make the modes for a monitor (as QVTUNE /M:)\n"},
};
const uint8_t CommandUsageCount = sizeof CommandUsages / sizeof CommandUsages[0];

const char UsageOrder[] = "HUEVOPDTGMWXY12ILNR";

const OptionRow* find_option_row(char letter) {
    for (uint8_t i = 0; i < OptionRowCount; ++i)
        if (OptionRows[i].Letter == letter) return &OptionRows[i];
    return nullptr;
}

bool option_available(const OptionRow& row) {
    return row.Available == nullptr || row.Available() != 0;
}

// The fields lie in a packed record at any address: a word is read and written a byte
// at a time, low byte first.
int16_t option_field(const ResidentOptions& options, const OptionRow& row) {
    const uint8_t* field = reinterpret_cast<const uint8_t*>(&options) + row.Field;
    switch (row.Width) {
    case FieldWidth::SignedByte: return int8_t(field[0]);
    case FieldWidth::Word: return int16_t(field[0] | field[1] << 8);
    case FieldWidth::Byte: break;
    }
    return field[0];
}

void set_option_field(ResidentOptions& options, const OptionRow& row, int16_t value) {
    uint8_t* field = reinterpret_cast<uint8_t*>(&options) + row.Field;
    field[0] = uint8_t(value);
    if (row.Width == FieldWidth::Word) field[1] = uint8_t(uint16_t(value) >> 8);
}

void option_defaults(ResidentOptions& options) {
    for (uint8_t i = 0; i < OptionRowCount; ++i) {
        const OptionRow& row = OptionRows[i];
        set_option_field(options, row, option_available(row) ? row.Default : 0);
    }
}
