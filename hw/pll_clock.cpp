#include "hw/pll.h"

int32_t pll_clock(const PllSetting& setting) {
    long double ratio = (long double)setting.N / setting.M;
    long double divided = ratio / setting.K;
    long double clock = divided * PllReferenceHz;
    return int32_t(clock);
}
