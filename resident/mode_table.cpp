// The mode table: built by the installer from the built-in and the user timings,
// read by the resident copy to describe and set the offered modes and to hand the
// re-timing sequences the timing of a picture size.
#include "resident/mode_table.h"
#include "hw/platform.h"
#include "hw/vbe.h"
#include "resident/program_state.h"
#include "resident/standard_vbe_modes.h"
#include "timing/builtin_timings.h"

namespace {

struct RealModeRow {
    int16_t MaxWidth;
    int16_t MaxHeight;
    uint16_t Mode8;
    uint16_t Mode16;
};

constexpr RealModeRow SizeClasses[] = {
    {640, 480, 0x101, 0x111},
    {1024, 768, 0x105, 0x117},
};
// Anything larger: 1280x1024, the largest standard mode class of the card.
constexpr RealModeRow LargestClass = {1280, 1024, 0x107, 0x11A};

constexpr uint16_t MaxImagePagesField = 63;

void set_original_entry(ModeEntry& slot, uint16_t bpp) {
    slot.ModeNumber = slot.RealMode = choose_real_mode(1024, 768, normalize_bpp(bpp));
    slot.Width = 1024;
    slot.Height = 768;
}

void fill_added_entry(ModeEntry& slot, const ModeEntry& entry, uint16_t index, uint16_t bpp) {
    slot = entry;
    slot.ModeNumber = uint16_t(FirstAddedMode + index);
    slot.BitsPerPixel = uint8_t(normalize_bpp(bpp));
    slot.BytesPerScanLine = scan_line_bytes(uint16_t(entry.Width), slot.BitsPerPixel);
    slot.RealMode = choose_real_mode(entry.Width, entry.Height, bpp);
}

const ModeEntry* find_offered_entry(uint16_t mode) {
    const ModeEntry* slots = program_state().Block.Modes.Slot;
    for (uint16_t i = mode_list_base(); i < ModeTableSlots; ++i) {
        const ModeEntry& slot = slots[i];
        if (slot.ModeNumber == mode || slot.ModeNumber == NoMode)
            return slot.RealMode == NoMode ? nullptr : &slot;
    }
    return nullptr;
}

// The BIOS's answer for the real mode, asked through the caller's own frame; the
// registers that describe the request go back to the caller's values.
void fetch_real_mode_info(uint16_t real_mode, RegisterFrame& frame) {
    uint16_t ax = frame.AX;
    uint16_t cx = frame.CX;
    uint16_t es = frame.ES;
    uint16_t di = frame.DI;
    // A BIOS may leave fields it does not know as it found them; cleared, the VBE 3.0
    // fields read 0 unless the BIOS filled them.
    program_state().ModeInfoBuffer = ModeInfoBlock{};
    FarAddress buffer = far_address_of(&program_state().ModeInfoBuffer);
    frame.AX = VbeModeInfo;
    frame.CX = real_mode;
    frame.ES = buffer.Segment;
    frame.DI = buffer.Offset;
    call_previous_video(frame);
    frame.AX = ax;
    frame.CX = cx;
    frame.ES = es;
    frame.DI = di;
}

// Image pages beyond the first that fit in video memory; 0 when not even one fits.
uint8_t extra_image_pages(const ModeEntry& entry) {
    uint32_t memory = program_state().Block.Display.VideoMemoryBytes;
    uint32_t pages = (memory / entry.BytesPerScanLine) / uint16_t(entry.Height);
    if (pages == 0) return 0;
    return uint8_t(pages - 1 > MaxImagePagesField ? MaxImagePagesField : pages - 1);
}

}  // namespace

void mode_table_init() {
    ResidentBlock& block = program_state().Block;
    for (ModeEntry& slot : block.Modes.Slot) {
        slot.ModeNumber = NoMode;
        slot.RealMode = NoMode;
        slot.Width = 0;
        slot.Height = 0;
    }
    set_original_entry(block.Modes.Slot[0], 8);
    set_original_entry(block.Modes.Slot[1], 16);
    block.OriginalModeCount = OriginalEntries;
    block.FallbackTiming = DefaultTiming;

    for (const BuiltinTimingEntry* index = BuiltinTimingIndex;
         index->Width != 0 && index->Height != 0; ++index) {
        TimingRecord timing = *index->Timing;
        ModeEntry scratch{};
        timing_to_mode_entry(scratch, timing);
        mode_table_add(scratch);
    }
    mode_table_make_vga_records();
}

void mode_table_make_vga_records() {
    for (uint8_t record = 0; record < VgaRecordCount; ++record) {
        const PictureSize& picture = VgaRecords[record].Picture;
        TimingRecord timing;
        find_timing(timing, picture.Width, picture.Height);
        ModeEntry entry{};
        timing_to_mode_entry(entry, timing);
        mode_table_set_vga_record(record, entry);
    }
}

void mode_table_set_vga_record(uint8_t record, const ModeEntry& entry) {
    ModeEntry& slot = program_state().Block.Modes.Slot[FirstVgaRecordSlot + record];
    slot = entry;
    // Named after its mode and no VBE mode: no mode list or VBE call finds it.
    slot.ModeNumber = VgaRecords[record].Mode;
    slot.RealMode = NoMode;
}

const ModeEntry& vga_record(uint8_t record) {
    return program_state().Block.Modes.Slot[FirstVgaRecordSlot + record];
}

void find_vga_timing(TimingRecord& timing, uint8_t record) {
    mode_entry_to_timing(timing, vga_record(record));
}

uint16_t mode_table_add(const ModeEntry& entry) {
    ModeEntry* slots = program_state().Block.Modes.Slot;
    uint16_t slot8 = NoMode;
    uint16_t slot16 = NoMode;
    uint16_t i = 0;
    for (; i < ModeSlots; ++i) {
        const ModeEntry& slot = slots[i];
        if (slot.ModeNumber == NoMode) {
            if (slot8 == NoMode) slot8 = i++;
            if (slot16 == NoMode) slot16 = i;
            break;
        }
        if (slot.ModeNumber >= FirstAddedMode && slot.Width == entry.Width &&
            slot.Height == entry.Height) {
            if (slot.BitsPerPixel == 8 && slot8 == NoMode) slot8 = i;
            if ((slot.BitsPerPixel == 15 || slot.BitsPerPixel == 16) && slot16 == NoMode)
                slot16 = i;
        }
    }
    // A size the table holds keeps its two slots, full table or not; a new pair needs
    // two free ones, and must not reach the last Mode X record.
    if (slot8 >= ModeSlots || slot16 >= ModeSlots) return 0;
    fill_added_entry(slots[slot8], entry, slot8, 8);
    fill_added_entry(slots[slot16], entry, slot16, 16);
    return 1;
}

void mode_table_remove(int16_t width, int16_t height) {
    ModeEntry* slots = program_state().Block.Modes.Slot;
    uint16_t kept = 0;
    uint16_t used = 0;
    for (; used < ModeSlots && slots[used].ModeNumber != NoMode; ++used) {
        ModeEntry& slot = slots[used];
        bool added = slot.ModeNumber >= FirstAddedMode;
        if (added && slot.Width == width && slot.Height == height) continue;
        if (kept != used) {
            slots[kept] = slot;
            if (added) slots[kept].ModeNumber = uint16_t(FirstAddedMode + kept);
        }
        ++kept;
    }
    for (; kept < used; ++kept) {
        slots[kept].ModeNumber = NoMode;
        slots[kept].RealMode = NoMode;
        slots[kept].Width = 0;
        slots[kept].Height = 0;
    }
}

void mode_table_withhold(uint16_t slot, uint16_t withheld) {
    ModeEntry& entry = program_state().Block.Modes.Slot[slot];
    entry.RealMode =
        withheld != 0 ? NoMode : choose_real_mode(entry.Width, entry.Height, entry.BitsPerPixel);
}

uint16_t mode_list_base() {
    const ResidentBlock& block = program_state().Block;
    return block.Options.OriginalVesa1024x768 != 0 ? 0 : block.OriginalModeCount;
}

uint16_t offered_mode(uint16_t mode) {
    if (find_offered_entry(mode) != nullptr) return mode;
    return standard_mode_stand_in(mode);
}

uint16_t lookup_mode(uint16_t mode, RegisterFrame& frame) {
    const ModeEntry* entry = find_offered_entry(mode);
    if (entry == nullptr) return NoMode;
    bool added = entry->ModeNumber >= FirstAddedMode;
    // A user timing without a picture size cannot be described to a program.
    if (added && (entry->Width == 0 || entry->Height == 0 || entry->BytesPerScanLine == 0))
        return NoMode;
    fetch_real_mode_info(entry->RealMode, frame);
    if (added) {
        ModeInfoBlock& info = program_state().ModeInfoBuffer;
        info.BytesPerScanLine = entry->BytesPerScanLine;
        info.YResolution = uint16_t(entry->Height);
        info.XResolution = uint16_t(entry->Width);
        info.BitsPerPixel = entry->BitsPerPixel;
        info.NumberOfImagePages = extra_image_pages(*entry);
        // A VBE 3.0 program addresses the linear frame buffer and counts its pages with
        // these instead; a BIOS before VBE 3.0 leaves them 0.
        if (info.LinBytesPerScanLine != 0) {
            info.LinBytesPerScanLine = info.BytesPerScanLine;
            info.BnkNumberOfPages = info.NumberOfImagePages;
            info.LinNumberOfPages = info.NumberOfImagePages;
        }
    }
    return entry->RealMode;
}

uint16_t find_timing(TimingRecord& timing, int16_t width, int16_t height) {
    const ModeEntry* slots = program_state().Block.Modes.Slot;
    for (uint16_t i = 0; i < ModeSlots; ++i) {
        const ModeEntry& slot = slots[i];
        if (slot.ModeNumber == NoMode) break;
        // The original entries carry no timing, and a user timing of no width or
        // height names no picture a mode set asks for; the entries after them count.
        // A withheld one is for no picture.
        if (slot.ModeNumber < FirstAddedMode || slot.Width == 0 || slot.Height == 0 ||
            mode_withheld(slot))
            continue;
        if (slot.Width == width && slot.Height == height) {
            mode_entry_to_timing(timing, slot);
            return 1;
        }
    }
    timing = program_state().Block.FallbackTiming;
    return 0;
}

// The made timings lie in order of area: the first that holds the picture is the
// smallest, and one of the picture's own size comes before every other that holds it.
uint16_t find_made_timing(TimingRecord& timing, int16_t width, int16_t height) {
    // Rows taller than the lines shown leave no picture to hold.
    if (height <= 0) return 0;
    for (const MadeTiming& made : program_state().Block.ModeXTimings) {
        if (made.Width >= width && made.Height >= height) {
            made_timing_record(timing, made);
            return 1;
        }
    }
    return 0;
}

// The card's own VESA mode that the BIOS sets under an added mode: the standard mode
// of the smallest size class that holds the picture, at the entry's depth.
uint16_t choose_real_mode(int16_t width, int16_t height, uint16_t bpp) {
    bool deep = normalize_bpp(bpp) == 16;
    for (const RealModeRow& row : SizeClasses)
        if (width <= row.MaxWidth && height <= row.MaxHeight) return deep ? row.Mode16 : row.Mode8;
    return deep ? LargestClass.Mode16 : LargestClass.Mode8;
}

uint16_t scan_line_bytes(uint16_t width, uint16_t bpp) {
    return uint16_t(((width + CharacterPixels - 1) / CharacterPixels) * bpp);
}

uint16_t normalize_bpp(uint16_t bpp) { return (bpp == 15 || bpp == 16) ? 16 : 8; }

void timing_to_mode_entry(ModeEntry& entry, const TimingRecord& timing) {
    copy_timing_fields(entry, timing);
}

void mode_entry_to_timing(TimingRecord& timing, const ModeEntry& entry) {
    copy_timing_fields(timing, entry);
}
