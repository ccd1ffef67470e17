/*
 * Checks MulDiv against a table of cases, each giving the expected Result for Number * Numerator /
 * Denominator.
 */
#include <gtest/gtest.h>

#include "platform/windows/MulDiv.h"

namespace {

TEST(MulDiv, RoundsToTheNearestAndAnswersMinusOneForWhatCannotBe) {
  const struct {
    int32_t Number, Numerator, Denominator, Result;
  } cases[] = {
      {200, 172, 400, 86},  {100, 169, 300, 56},   {10, 1, 4, 3},     {-10, 1, 4, -3},
      {10, -1, 4, -3},      {10, 1, -4, -3},       {9, 1, 4, 2},      {0, 5, 7, 0},
      {65536, 65536, 2, -1}, {INT32_MAX, 2, 2, INT32_MAX}, {5, 5, 0, -1},
  };
  // Halves round away from zero (10*1/4 = 2.5 gives 3, -10*1/4 gives -3); 65536*65536/2 = 2^31
  // does not fit, so -1.
  for (const auto& c : cases)
    EXPECT_EQ(MulDiv(c.Number, c.Numerator, c.Denominator), c.Result)
        << c.Number << " * " << c.Numerator << " / " << c.Denominator;
}

}  // namespace
