// The video-service dispatcher: decides for each INT 10h call whether the system
// answers it, adjusts the card BIOS's answer, or passes it on.
#pragma once
#include <cstdint>
#include "hw/asm_linkage.h"
#include "hw/register_frame.h"

// 1: handled, the frame holds the results; 0: the entry passes the call on unchanged.
// Called from the assembly entry.
ASM_LINKAGE uint16_t dispatch_video_call(RegisterFrame& frame);
