/*
 * Computes number * numerator / denominator in 64 bits, rounding halves away from zero. Sign and
 * magnitude are handled apart, so rounding is symmetric: (7, 3, 2) gives 11 and (-7, 3, 2) gives
 * -11.
 */
#include "platform/windows/MulDiv.h"

#include <cstdlib>
#include <limits>

int32_t MulDiv(int32_t number, int32_t numerator, int32_t denominator) {
  if (denominator == 0) return -1;
  const int64_t product = static_cast<int64_t>(number) * numerator;
  const bool negative = (product < 0) != (denominator < 0);
  const uint64_t magnitude = static_cast<uint64_t>(std::llabs(product));
  const uint64_t divisor = static_cast<uint64_t>(std::llabs(static_cast<int64_t>(denominator)));
  // Adding half the divisor before truncating rounds to nearest: 21 / 2 becomes (21 + 1) / 2 = 11.
  const uint64_t rounded = (magnitude + divisor / 2) / divisor;
  if (rounded > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return -1;
  return negative ? -static_cast<int32_t>(rounded) : static_cast<int32_t>(rounded);
}
