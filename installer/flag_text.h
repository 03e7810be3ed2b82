// How the reports show a flag that holds 0 or 1.
#pragma once
#include <cstdint>

inline const char* flag_text(uint8_t flag) { return flag != 0 ? "on" : "off"; }
