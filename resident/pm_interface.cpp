#include "resident/pm_interface.h"

uint16_t pm_interface_available() { return 0; }
uint16_t pm_interface_offset() { return 0; }
uint16_t pm_interface_segment() { return 0; }
uint16_t pm_interface_length() { return 0; }
