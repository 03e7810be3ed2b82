#include "timing/double_steps.h"

double double_add(double a, double b) {
    double sum = (long double)a + b;
    return sum;
}

double double_sub(double a, double b) {
    double difference = (long double)a - b;
    return difference;
}

double double_mul(double a, double b) {
    double product = (long double)a * b;
    return product;
}

double double_div(double a, double b) {
    double quotient = (long double)a / b;
    return quotient;
}

double double_div_nearest(double a, double b) {
    // The x87 control word after FNINIT (every exception masked, rounding to nearest)
    // with the precision control at 53 bits.
    uint16_t double_precision = 0x027F;
    uint16_t saved = 0;
    long double quotient = a;
    asm volatile("fnstcw %[saved]\n\t"
                 "fldcw %[precision]\n\t"
                 "fdivl %[divisor]\n\t"
                 "fldcw %[saved]"
                 : "+t"(quotient), [saved] "=m"(saved)
                 : [precision] "m"(double_precision), [divisor] "m"(b));
    double nearest = quotient;
    return nearest;
}
