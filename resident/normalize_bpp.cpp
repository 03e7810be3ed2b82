#include "resident/mode_table.h"

uint16_t normalize_bpp(uint16_t bpp)
{
    return (bpp == 15 || bpp == 16) ? 16 : 8;
}
