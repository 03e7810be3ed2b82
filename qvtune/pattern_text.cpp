#include "qvtune/pattern_text.h"

namespace {

char* append(char* at, const char* text) {
    while (*text != '\0') *at++ = *text++;
    return at;
}

char* append_number(char* at, uint32_t value, uint8_t base, uint8_t min_digits) {
    char digits[10];
    uint8_t count = 0;
    do {
        uint8_t digit = uint8_t(value % base);
        digits[count++] = char(digit < 10 ? '0' + digit : 'A' + digit - 10);
        value /= base;
    } while (value != 0 || count < min_digits);
    while (count > 0) *at++ = digits[--count];
    return at;
}

char* append_signed(char* at, int16_t value) {
    if (value < 0) *at++ = '-';
    return append_number(at, uint32_t(value < 0 ? -value : value), 10, 1);
}

// Each label followed by its value.
struct LabelledValue {
    const char* Label;
    int16_t Value;
};

char* append_values(char* at, const LabelledValue* values, uint8_t count) {
    for (uint8_t i = 0; i < count; ++i)
        at = append_signed(append(at, values[i].Label), values[i].Value);
    return at;
}

}  // namespace

void make_caption(char* caption, uint16_t mode, int16_t width, int16_t height,
                  const ModeEntry* timing) {
    char* at = append_number(caption, mode, 16, 2);
    at = append(at, " ");
    at = append_number(at, uint16_t(width), 10, 1);
    at = append(at, "X");
    at = append_number(at, uint16_t(height), 10, 1);
    if (timing) {
        at = append(at, " ");
        at = append_number(at, uint32_t(timing->HorzHZ), 10, 1);
        at = append(at, "HZ ");
        at = append_number(at, uint32_t(timing->VertHZ) / 100, 10, 1);
        at = append(at, ".");
        at = append_number(at, uint32_t(timing->VertHZ) % 100, 10, 2);
        at = append(at, "HZ");
    }
    *at = '\0';
}

void make_status(char* status, bool one_mode, const Placement& s, SyncPlace place, bool saved) {
    char* at = append(status, one_mode ? "THIS MODE" : "ALL MODES");
    const LabelledValue values[] = {
        {" X", s.center_x}, {" Y", s.center_y}, {" HSYNC ", place.HSync}, {" VSYNC ", place.VSync}};
    at = append_values(at, values, sizeof values / sizeof values[0]);
    at = append(at, saved ? " SAVED" : " S SAVE");
    *at = '\0';
}

void make_geometry(char* geometry, int16_t width_percent, PorchRoom room) {
    char* at = append_signed(append(geometry, "WIDTH "), width_percent);
    at = append(at, "% +- ROOM");
    const LabelledValue values[] = {
        {" L", room.Left}, {" R", room.Right}, {" U", room.Up}, {" D", room.Down}};
    at = append_values(at, values, sizeof values / sizeof values[0]);
    *at = '\0';
}
