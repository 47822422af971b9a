/*
 * Pins the behaviour of the engine helpers. It covers the sign rule when the second argument is
 * zero and the order of Shift3's assignments. It covers the formatter's rounding, padding, hash
 * fill and rejection of other patterns. It checks that sort2 sorts only positions 1 to n, with
 * each partner following its key.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "errors/RaisedError.h"
#include "main/engine/modEngineUtilities.h"

namespace {

using modUsefulFunctions::FormatFixedWidth;
using modUsefulFunctions::Sign;

TEST(EngineUtilities, SignAndShift3) {
  EXPECT_EQ(Sign(3, 0), -3);
  EXPECT_EQ(Sign(-3, 2), 3);
  EXPECT_EQ(Sign(3, -0.5), -3);
  double a = 1, b = 2, c = 3;
  modUsefulFunctions::Shift3(a, b, c, 4);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(c, 4);
}

TEST(EngineUtilities, FormatFixedWidthRightAlignsOrFillsWithHashes) {
  struct Case {
    double value;
    const char* pattern;
    long width;
    const char* expected;
  };
  const Case cases[] = {
      {1.23456, "0.0000", 8, "  1.2346"}, {1.23456, "0.0000", 5, "#####"},
      {1.23456, "0.0000", 0, ""},         {1.23456, "0.0000", -1, ""},
      {12.34, "0.0", 6, "  12.3"},        {-0.00001, "0.0000", 7, " 0.0000"},
      {-2.5, "0.0", 4, "-2.5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFixedWidth(c.value, c.pattern, c.width), c.expected) << c.value;
  }
  EXPECT_THROW(FormatFixedWidth(1.0, "#,##0", 8), RaisedError);
  EXPECT_TRUE(IsEmpty(EmptyValue()));
}

TEST(EngineUtilities, Sort2KeepsEachPartnerWithItsKey) {
  std::vector<std::int32_t> keys{0, 5, 3};
  std::vector<std::int32_t> partners{0, 1, 2};
  // With n = 2, only positions 1 and 2 are sorted: 5 and 3 swap, partners 1 and 2 swap with them,
  // and position 0 stays.
  sort2(2, keys, partners);
  EXPECT_EQ(keys, (std::vector<std::int32_t>{0, 3, 5}));
  EXPECT_EQ(partners, (std::vector<std::int32_t>{0, 2, 1}));

  keys = {-7, 4, 1, 5, 2, 3, 99};
  partners = {-7, 40, 10, 50, 20, 30, 99};
  // n = 5 sorts positions 1 to 5, and the -7 and 99 at either end must stay where they are.
  sort2(5, keys, partners);
  EXPECT_EQ(keys, (std::vector<std::int32_t>{-7, 1, 2, 3, 4, 5, 99}));
  EXPECT_EQ(partners, (std::vector<std::int32_t>{-7, 10, 20, 30, 40, 50, 99}));
}

}  // namespace
