/*
 * Checks the drivers' text helpers for the transient SSB reference point: how F is rounded for
 * display, how the result, not-reached and simulations sentences read under English and German
 * default locales, and that the listed drivers headers include no widget headers.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "main/drivers/SSBRefPtText.h"
#include "testsupport/Locale.h"
#include "testsupport/Seams.h"

namespace {

// A trailing 5 rounds up, so 0.0125 gives 0.013 and 0.0005 gives 0.001. Trailing zeros are
// dropped, as 1.25 and 2 show, and 99.9996 carries over to 100.
TEST(SSBRefPtText, FIsRoundedHalfUpToThreeDecimals) {
  struct Case {
    double F;
    const char* text;
  };
  const Case cases[] = {
      {0.24681, "0.247"}, {0.0125, "0.013"}, {1.25, "1.25"}, {2, "2"},         {0.1, "0.1"},
      {0.0004, "0"},      {0.0005, "0.001"}, {10.5, "10.5"}, {99.9996, "100"},
  };
  // The expected strings use a decimal point, so the English locale is held for the whole loop.
  testsupport::DefaultLocale english("en_US");
  for (const Case& c : cases) EXPECT_EQ(drivers::SSBRefPtFText(c.F), c.text) << c.F;
}

TEST(SSBRefPtText, ResultAndSimulationsSentences) {
  {
    testsupport::DefaultLocale english("en_US");
    EXPECT_EQ(drivers::SSBRefPtResultText(0.24681, 0.1, 0.2, 20),
              "A Fishing Mortality Rate of 0.247 will result in a probability of 0.1 of the SSB "
              "falling below 0.2 of its unexploited level at least once in 20 years.");
  }
  {
    // One decimal separator in the sentence, the user's; one year is singular.
    testsupport::DefaultLocale german("de_DE");
    EXPECT_EQ(drivers::SSBRefPtResultText(0.0905, 0.1, 0.2, 20),
              "A Fishing Mortality Rate of 0,091 will result in a probability of 0,1 of the SSB "
              "falling below 0,2 of its unexploited level at least once in 20 years.");
    EXPECT_EQ(drivers::SSBRefPtResultText(1.25, 0.05, 0.125, 1),
              "A Fishing Mortality Rate of 1,25 will result in a probability of 0,05 of the SSB "
              "falling below 0,125 of its unexploited level at least once in 1 year.");
    EXPECT_EQ(drivers::SSBRefPtNotReachedText(2.5, 0.1, 0.2, 1),
              "No F up to 2,5 gives a probability above 0,1 of the SSB falling below 0,2 of its "
              "unexploited level in 1 year.");
  }
  EXPECT_EQ(drivers::SSBRefPtSimulationsText(100), "100 simulations were used in this analysis.");
}

TEST(SSBRefPtFrontEnd, DriverHeadersIncludeNoQt) {
  // From this file, the first parent_path is tests, the second drivers and the third main, so the
  // scan below covers main/drivers.
  const auto main = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  testsupport::ExpectNoWidgetIncludes(main / "drivers",
                                      {"SSBRefPtFrontEnd.h", "ZBrent.h", "SSBRefPtText.h"});
}

}  // namespace
