#include "qvtune/setup_words.h"
#include "hw/platform.h"
#include "hw/vbe.h"
#include "transient/console_print.h"
#include "transient/monitor_option.h"
#include "transient/resident_copy.h"
#include "transient/resident_copy.h"
#include "qvtune/scratch.h"
#include "qvtune/tune_monitor.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"
#include "timing/vga_pictures.h"
#include <cstddef>

namespace {

constexpr uint8_t EightBits = 8;
constexpr uint16_t MegabyteUnits = 16;  // 4F00h counts video memory in 64 KB units

// QVTUNE runs alone: its records live in its data.
char (&unit)[MaxWordText] = scratch.Step.Unit;
ResidentOptions fresh;
MonitorRange& fresh_range = scratch.Step.FreshRange;
TimingRecord& fresh_timing = scratch.Step.FreshTiming;
TimingRecord& kept_timing = scratch.Step.KeptTiming;

void take_text(TakeUnit take, const char* format, int16_t value) {
    text_print(unit, MaxWordText, format, value);
    take(unit);
}

// QUORVEL's options that set a byte and are not the placement, in its option table's
// order: the letter, the field and its default (the table's texts stay out of QVTUNE,
// which has no room for them; a test holds the defaults to the table's).
struct FieldOption {
    char Letter;
    uint8_t ResidentOptions::*Field;
    bool Toggle;
    uint8_t Default;
};
constexpr FieldOption FieldOptions[] = {
    {'e', &ResidentOptions::Enabled, true, 1},
    {'v', &ResidentOptions::VgaHookEnabled, true, 1},
    {'o', &ResidentOptions::OriginalVesa1024x768, true, 1},
    {'m', &ResidentOptions::VideoMemoryMB, false, 0},
    {'w', &ResidentOptions::ModeXWaitTime, false, 5},
    {'p', &ResidentOptions::OwnProtectedModeInterface, true, 0},
    {'d', &ResidentOptions::DbcsTextMode, true, 0},
    {'n', &ResidentOptions::StandardVbeNumbers, true, 0},
    {'t', &ResidentOptions::TrueInterlace, true, 0},
};

// The size of the card's memory, as a fresh copy settles it unless -m names one. The
// resident copy answers 4F00h with the size it was given, so the card's BIOS is asked
// with the copy's service off for that one call, as QUORVEL -e would turn it off.
uint8_t card_memory_mb() {
    FarAddress resident_state{0, 0};
    if (copy_out_resident_block(resident_state) == 0) return 0;
    ResidentOptions& options = program_state().Block.Options;
    uint8_t enabled = options.Enabled;
    options.Enabled = 0;
    write_block_back(resident_state);
    VbeInfoBlock& info = vbe_info_buffer();
    uint16_t answer = vbe_controller_info(info);
    options.Enabled = enabled;
    write_block_back(resident_state);
    return answer == VbeSuccess ? uint8_t(info.TotalMemory / MegabyteUnits) : 0;
}

// What a fresh copy given -r holds for the size, into fresh_timing: false for none.
bool fresh_timing_of(int16_t width, int16_t height, bool monitor) {
    for (const BuiltinTimingEntry* size = BuiltinTimingIndex; size->Width != 0; ++size) {
        if (size->Width != width || size->Height != height) continue;
        if (!monitor) {
            fresh_timing = *size->Timing;
            return true;
        }
        return builtin_size_timing(*size, fresh_range, fresh_timing) == nullptr;
    }
    return false;
}

// Where each of the 20 numbers lies in a timing record, and whether it is a 32-bit one:
// one loop prints them all.
struct RecordField {
    uint8_t Offset;
    bool Wide;
};
#define RECORD_FIELD(type, name) {uint8_t(offsetof(TimingRecord, name)), sizeof(type) == 4},
constexpr RecordField RecordFields[] = {TIMING_FIELDS(RECORD_FIELD)};
#undef RECORD_FIELD

// What a fresh copy's table gives a size it lacks, into fresh_timing: the built-in
// fallback, or the first built-in size made for the monitor.
void fresh_fallback(bool monitor) {
    fresh_timing = DefaultTiming;
    if (!monitor) return;
    for (const BuiltinTimingEntry* size = BuiltinTimingIndex; size->Width != 0; ++size)
        if (builtin_size_timing(*size, fresh_range, fresh_timing) == nullptr) return;
}

}  // namespace

uint16_t timing_record_text(char* text, uint16_t size, const TimingRecord& timing,
                            uint16_t vga_mode) {
    uint16_t length = text_print(text, size, "-#");
    if (vga_mode != NoVgaMode)
        length = uint16_t(length + text_print(text + length, uint16_t(size - length), "%s%x",
                                              vga_mode_pad(vga_mode), vga_mode));
    const uint8_t* record = reinterpret_cast<const uint8_t*>(&timing);
    for (const RecordField& field : RecordFields) {
        int32_t wide;
        int16_t narrow;
        __builtin_memcpy(field.Wide ? static_cast<void*>(&wide) : &narrow, record + field.Offset,
                         field.Wide ? sizeof wide : sizeof narrow);
        char* at = text + length;
        uint16_t room = uint16_t(size - length);
        length = uint16_t(length + (field.Wide ? text_print(at, room, " %lu", uint32_t(wide))
                                               : text_print(at, room, " %d", narrow)));
    }
    return length;
}

void fresh_options(ResidentOptions& options) {
    for (const FieldOption& option : FieldOptions) options.*option.Field = option.Default;
}

void option_units(TakeUnit take) {
    const ResidentOptions& options = program_state().Block.Options;
    fresh_options(fresh);
    if (const char* monitor = kept_monitor_text()) {
        text_print(unit, MaxWordText, "-r%s", monitor);
        take(unit);
        monitor_range_of(monitor, fresh_range);
        monitor_option_limits(fresh_range, fresh);
    }
    for (const FieldOption& option : FieldOptions) {
        int16_t value = option.Field == &ResidentOptions::VideoMemoryMB
                            ? int16_t(int8_t(options.*option.Field))
                            : int16_t(options.*option.Field);
        // The memory size a fresh copy settles is the card's own.
        int16_t fresh_value = option.Field == &ResidentOptions::VideoMemoryMB
                                  ? int16_t(card_memory_mb())
                                  : int16_t(fresh.*option.Field);
        if (value == fresh_value) continue;
        if (option.Toggle)
            text_print(unit, MaxWordText, "-%c", option.Letter);
        else
            text_print(unit, MaxWordText, "-%c%d", option.Letter, value);
        take(unit);
    }
}

void placement_units(const Placement& placement, TakeUnit take) {
    if (placement.center_x != 0) take_text(take, "-x%d", placement.center_x);
    if (placement.center_y != 0) take_text(take, "-y%d", placement.center_y);
    if (placement.HorizontalSyncDelay != 0) take_text(take, "/1%d", placement.HorizontalSyncDelay);
    if (placement.HorizontalDispDelay != 0) take_text(take, "/2%d", placement.HorizontalDispDelay);
}

void changed_timing_units(TakeUnit take) {
    const char* monitor = kept_monitor_text();
    if (monitor) monitor_range_of(monitor, fresh_range);
    for (uint16_t slot = 0; slot < ModeSlots; ++slot) {
        const ModeEntry& entry = program_state().Block.Modes.Slot[slot];
        if (entry.ModeNumber == NoMode || entry.ModeNumber < FirstAddedMode ||
            entry.BitsPerPixel != EightBits)
            continue;
        kept_timing = TimingRecord{};
        mode_entry_to_timing(kept_timing, entry);
        if (fresh_timing_of(entry.Width, entry.Height, monitor != nullptr) &&
            __builtin_memcmp(&fresh_timing, &kept_timing, sizeof kept_timing) == 0)
            continue;
        timing_record_text(unit, MaxWordText, kept_timing, NoVgaMode);
        take(unit);
    }
}

void changed_vga_record_units(TakeUnit take) {
    bool monitor = kept_monitor_text() != nullptr;
    for (uint8_t record = 0; record < VgaRecordCount; ++record) {
        const PictureSize& picture = VgaRecords[record].Picture;
        kept_timing = TimingRecord{};
        mode_entry_to_timing(kept_timing, vga_record(record));
        if (!fresh_timing_of(picture.Width, picture.Height, monitor)) fresh_fallback(monitor);
        if (__builtin_memcmp(&fresh_timing, &kept_timing, sizeof kept_timing) == 0) continue;
        timing_record_text(unit, MaxWordText, kept_timing, VgaRecords[record].Mode);
        take(unit);
    }
}

void setup_units(TakeUnit take) {
    option_units(take);
    placement_units(program_state().Block.Options.Picture, take);
    changed_timing_units(take);
    changed_vga_record_units(take);
}
