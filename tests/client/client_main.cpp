// The client's command loop. The start-up code calls program_main, as in the
// programs themselves; an unknown command ends the run with exit code FFh.
#include "hw/platform.h"
#include "platform/dos/program_main.h"
#include "tests/client/client.h"
#include "transient/console_print.h"

namespace {
constexpr int UnknownCommandExit = 0xFF;

struct Command {
    const char* Name;
    int Arguments;
    void (*Run)(const char* const* args);
};

const Command Commands[] = {
    {"layout", 5, command_layout},
    {"int10", 4, command_int10},
    {"pci", 0, command_pci},
    {"card", 0, command_card},
    {"vga", 0, command_vga},
    {"retracecount", 1, command_retrace_count},
    {"vsync", 1, command_vsync},
    {"lines", 1, command_more_lines},
    {"set", 1, command_set},
    {"vbeset", 1, command_vbe_set},
    {"restore", 1, command_restore},
    {"text", 0, command_text},
    {"ticks", 1, command_ticks},
    {"syncticks", 1, command_sync_ticks},
    {"modex", 0, command_mode_x_320x240},
    {"tweak", 1, command_mode_x_tweak},
    {"bios13", 0, command_bios_mode_13h},
    {"vbe", 0, command_vbe},
    {"info", 1, command_info},
    {"start", 1, command_display_start},
    {"retrace", 0, command_retrace},
    {"font", 0, command_font},
    {"fontload", 1, command_font_load},
    {"print", 0, command_print},
    {"keys", 1, command_keys},
    {"dbcs", 0, command_dbcs},
    {"largest", 0, command_largest},
    {"arena", 0, command_arena},
    {"vectors", 0, command_vectors},
    {"stay", 0, command_stay},
    {"find", 0, command_find},
    {"remove", 0, command_remove},
    {"exit", 1, command_exit},
    {"mem", 0, command_memory},
    {"resident", 0, command_resident},
    {"key", 1, command_store_key},
    {"keysleft", 0, command_keys_left},
    {"preserve", 0, command_preservation},
    {"tickpreserve", 0, command_tick_preservation},
    {"nest", 0, command_nest},
    {"chain", 0, command_chain},
    {"clearlog", 0, command_clear_log},
    {"log", 0, command_log},
    {"bookkeeping", 0, command_bookkeeping},
    {"stacks", 0, command_stacks},
    {"installerstack", 2, command_installer_stack},
    {"ticklog", 0, command_tick_log},
    {"taken", 1, command_taken},
    {"vesa", 1, command_vesa},
    {"multiplex", 0, command_multiplex},
};

bool same(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}
}  // namespace

const char ProgramName[] = "QCLIENT";

int program_main(int argc, const char* const* argv) {
    int i = 1;
    while (i < argc) {
        const Command* found = nullptr;
        for (const Command& command : Commands)
            if (same(argv[i], command.Name)) found = &command;
        if (found == nullptr || i + found->Arguments >= argc) {
            console_print("unknown command or missing arguments: %s\n", argv[i]);
            return UnknownCommandExit;
        }
        console_print("[%s", argv[i]);
        for (int a = 1; a <= found->Arguments; ++a) console_print(" %s", argv[i + a]);
        console_print("]\n");
        found->Run(argv + i + 1);
        i += 1 + found->Arguments;
    }
    return 0;
}
