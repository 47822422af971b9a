/*
 * Checks that the stock model headers named here include no widget headers, scanning from the
 * stock directory.
 */
#include <gtest/gtest.h>

#include "testsupport/Seams.h"

TEST(StockModelHeaders, IncludeNoQtAndNoWindow) {
  testsupport::ExpectNoWidgetIncludes(
      std::filesystem::path(__FILE__).parent_path().parent_path(),
      {"clsSeasons.h", "clsStockState.h", "SeasonSteps.h", "StockSupport.h"});
}
