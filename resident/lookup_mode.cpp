#include "hw/platform.h"
#include "resident/mode_table.h"
#include "resident/program_state.h"
#include "resident/vbe.h"

namespace {

constexpr uint16_t MaxImagePagesField = 63;

const ModeEntry* find_offered_entry(uint16_t mode)
{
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
void fetch_real_mode_info(uint16_t real_mode, RegisterFrame& frame)
{
    uint16_t ax = frame_get(frame, Reg::AX);
    uint16_t cx = frame_get(frame, Reg::CX);
    uint16_t es = frame_get(frame, Reg::ES);
    uint16_t di = frame_get(frame, Reg::DI);
    FarAddress buffer = far_address_of(program_state().ModeInfoBuffer);
    frame_set(frame, Reg::AX, VbeModeInfo);
    frame_set(frame, Reg::CX, real_mode);
    frame_set(frame, Reg::ES, buffer.Segment);
    frame_set(frame, Reg::DI, buffer.Offset);
    call_previous_video(frame);
    frame_set(frame, Reg::AX, ax);
    frame_set(frame, Reg::CX, cx);
    frame_set(frame, Reg::ES, es);
    frame_set(frame, Reg::DI, di);
}

// Image pages beyond the first that fit in video memory; 0 when not even one fits.
uint8_t extra_image_pages(const ModeEntry& entry)
{
    uint32_t memory = program_state().Block.Display.VideoMemoryBytes;
    uint32_t pages = (memory / entry.BytesPerScanLine) / uint16_t(entry.Height);
    if (pages == 0)
        return 0;
    return uint8_t(pages - 1 > MaxImagePagesField ? MaxImagePagesField : pages - 1);
}

}  // namespace

uint16_t lookup_mode(uint16_t mode, RegisterFrame& frame)
{
    const ModeEntry* entry = find_offered_entry(mode);
    if (entry == nullptr)
        return NoMode;
    bool added = entry->ModeNumber >= FirstAddedMode;
    // A user timing without a picture size cannot be described to a program.
    if (added && (entry->Width == 0 || entry->Height == 0 || entry->BytesPerScanLine == 0))
        return NoMode;
    fetch_real_mode_info(entry->RealMode, frame);
    if (added) {
        uint8_t* info = program_state().ModeInfoBuffer;
        block_set16(info, ModeInfoBytesPerScanLine, entry->BytesPerScanLine);
        block_set16(info, ModeInfoYResolution, uint16_t(entry->Height));
        block_set16(info, ModeInfoXResolution, uint16_t(entry->Width));
        info[ModeInfoBitsPerPixel] = entry->BitsPerPixel;
        info[ModeInfoNumberOfImagePages] = extra_image_pages(*entry);
    }
    return entry->RealMode;
}
