#include "hw/platform.h"
#include "installer/residency.h"

namespace {
constexpr uint8_t ResidentExitCode = 1;
constexpr uint16_t ParagraphBytes = 16;
}

void stay_resident() {
    // The stack lies at the end of the image, so keeping memory up to the paragraph
    // just past the stack pointer keeps code, data and stack and nothing beyond.
    FarAddress stack = stack_position();
    uint16_t paragraphs = uint16_t(stack.Segment + (stack.Offset + ParagraphBytes) / ParagraphBytes -
                                   program_psp());
    dos_keep_resident(ResidentExitCode, paragraphs);
}
