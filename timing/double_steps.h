// Arithmetic on doubles in which every step is rounded to a double, the same way in
// both builds: the operation runs on the x87 in extended precision (the host's long
// double is the same x87 format) and its result is stored in a double variable, which
// -ffloat-store makes a real store in the DOS build. A cast alone would not round
// there: GCC's C++ keeps the excess precision of x87 registers across casts. They are
// functions of their own, not inline: every stored temporary of an inlined step would
// take a stack slot of its own in the caller, more than the program's stack holds.
#pragma once
#include <cstdint>

double double_add(double a, double b);
double double_sub(double a, double b);
double double_mul(double a, double b);
double double_div(double a, double b);
// The double nearest to a / b, rounded once: the x87 divides at a double's precision
// (its precision control set to 53 bits for that one division), where double_div
// rounds to 64 bits first and then to a double.
double double_div_nearest(double a, double b);

// The largest integer not above x, and the smallest not below it, for |x| < 2^31.
inline int32_t floor_to_int(double x) {
    int32_t truncated = int32_t(x);
    return double(truncated) > x ? truncated - 1 : truncated;
}

inline int32_t ceil_to_int(double x) {
    int32_t truncated = int32_t(x);
    return double(truncated) < x ? truncated + 1 : truncated;
}
