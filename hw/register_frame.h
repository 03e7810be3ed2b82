// The nine 16-bit registers of an interrupted video-service caller, in the order the
// entry pushes them (AX first, so BP ends at the lowest address).
#pragma once
#include <cstdint>

enum class Reg : uint8_t { BP = 0, DI, SI, DS, ES, DX, CX, BX, AX };

struct __attribute__((packed)) RegisterFrame {
    uint16_t Word[9];
};
static_assert(sizeof(RegisterFrame) == 18, "the frame is nine words");

inline uint16_t frame_get(const RegisterFrame& frame, Reg reg) { return frame.Word[uint8_t(reg)]; }
inline void frame_set(RegisterFrame& frame, Reg reg, uint16_t value) {
    frame.Word[uint8_t(reg)] = value;
}
