#pragma once
// MulDiv: number * numerator / denominator with a 64-bit intermediate, rounded
// to the nearest integer (halves away from zero). -1 when denominator is 0 or
// the result does not fit in 32 bits, as the windowing system answers.

#include <cstdint>

int32_t MulDiv(int32_t number, int32_t numerator, int32_t denominator);
