#include <cstdint>
#include "hw/platform.h"
#include "installer/command_line.h"
#include "resident/program_state.h"
#include "hw/vbe.h"

namespace {

bool is_option_word(const char* word) { return word[0] == '-' || word[0] == '/'; }

bool is_user_timing_word(const char* word) { return word[1] == '#' && word[2] == '\0'; }

// The size the card reports unless the options named one; the VBE services need it
// in bytes.
void settle_video_memory(ProgramState& state) {
    ResidentBlock& block = state.Block;
    if (block.Options.VideoMemoryMB == 0) {
        // TotalMemory counts 64 KB units.
        block.Options.VideoMemoryMB = uint8_t(state.VbeInfoBuffer.TotalMemory >> 4);
    }
    int16_t units = int16_t(int8_t(block.Options.VideoMemoryMB) * 16);
    block.Display.VideoMemoryBytes = uint32_t(uint16_t(units * 64)) * 1024;
}

}  // namespace

uint16_t parse_command_line(uint16_t count, const char* const* words) {
    for (uint16_t i = 0; i < count; ++i) {
        const char* word = words[i];
        if (!is_option_word(word)) {
            console_print("Invalid command line option\n");
            return 0;
        }
        if (is_user_timing_word(word)) {
            // A record cut short by the end of the line is refused rather than read
            // from whatever follows the list.
            if (count - i - 1 < UserTimingValues) {
                console_print("Invalid command line option\n");
                return 0;
            }
            add_user_timing(words + i + 1);
            i += UserTimingValues;
        } else if (apply_option(word + 1) == 0) {
            return 0;
        }
    }
    settle_video_memory(program_state());
    return 1;
}
