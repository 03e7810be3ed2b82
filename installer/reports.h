// The console reports, all from the running copy's ResidentBlock, and the help text.
#pragma once

void print_status();
// Waits for a key after each mode and after the free space, on the console.
void print_mode_list();
// Waits for a key after the record, on the console.
void print_last_modex();

// The help that -h and -? print.
extern const char UsageText[];
