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
