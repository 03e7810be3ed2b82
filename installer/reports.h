// The console reports, all from the running copy's ResidentBlock, and the usage text.
#pragma once

// Sets text mode 3 through INT 10h, then prints the status.
void print_status();
// The status on the screen as it is, for a run that has set the text mode itself.
void print_status_lines();
// Waits for a key after each mode and after the free space, on the console.
void print_mode_list();
// Waits for a key after the record, on the console.
void print_last_modex();

// The help that -h and -? print: every option in the option table's usage order.
void print_usage();
