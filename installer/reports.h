// The console reports, all from the running copy's ResidentBlock.
#pragma once

void print_status();
void print_mode_list();
void print_last_modex();
