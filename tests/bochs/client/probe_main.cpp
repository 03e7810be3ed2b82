#include "client_console.h"
#include "far_memory.h"
#include "interrupt_call.h"
#include "probe.h"

namespace {

constexpr uint16_t PspCommandTail = 0x80;
constexpr uint8_t WordBytes = 40;
constexpr uint8_t UnknownStepExit = 0xFF;

struct Step {
    const char* Name;
    void (*Run)(uint32_t argument);
};
constexpr Step Steps[] = {
    {"pci", probe_pci},       {"card", probe_card},       {"vga", probe_vga},
    {"vbe", probe_vbe},       {"info", probe_mode_info},  {"set", probe_set_mode},
    {"text", probe_text},     {"ticks", probe_ticks},     {"print", probe_print},
    {"keys", probe_keys},     {"dbcs", probe_dbcs},       {"largest", probe_largest},
    {"arena", probe_arena},   {"vectors", probe_vectors}, {"stay", probe_stay},
    {"find", probe_find},     {"remove", probe_remove},   {"exit", probe_exit},
    {"retrace", probe_retrace}, {"start", probe_display_start},
};

uint32_t hex_value(const char* text) {
    uint32_t value = 0;
    for (; *text; ++text) {
        char c = *text;
        uint8_t digit = c >= 'a' ? uint8_t(c - 'a' + 10) : c >= 'A' ? uint8_t(c - 'A' + 10) : uint8_t(c - '0');
        value = value << 4 | (digit & 0xF);
    }
    return value;
}

// Splits "name=argument" at the '=' and runs the step of that name.
bool run_word(char* word) {
    out_text("[probe ");
    out_text(word);
    out_text("]\r\n");
    char* argument = word;
    while (*argument && *argument != '=') ++argument;
    if (*argument) *argument++ = 0;
    for (const Step& step : Steps) {
        const char* a = step.Name;
        const char* b = word;
        while (*a && *a == *b) ++a, ++b;
        if (*a == 0 && *b == 0) {
            step.Run(hex_value(argument));
            return true;
        }
    }
    out_text("!probe: unknown step\r\n");
    return false;
}

}  // namespace

extern "C" uint8_t com_main() {
    uint16_t psp = own_segment();
    uint8_t length = far::read8(psp, PspCommandTail);
    char word[WordBytes];
    uint8_t n = 0;
    for (uint8_t i = 0; i <= length; ++i) {
        char c = i < length ? char(far::read8(psp, uint16_t(PspCommandTail + 1 + i))) : ' ';
        if (c != ' ' && c != '\t') {
            if (n < WordBytes - 1) word[n++] = c;
            continue;
        }
        word[n] = 0;
        if (n && !run_word(word)) return UnknownStepExit;
        n = 0;
    }
    return 0;
}
