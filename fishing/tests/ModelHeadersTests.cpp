/*
 * Checks that each listed fishing model header, looked up under the fishing folder two levels
 * above this file's path, includes no Qt or window headers.
 */
#include <gtest/gtest.h>

#include "testsupport/Seams.h"

TEST(FishingModelHeaders, IncludeNoQtAndNoWindow) {
  testsupport::ExpectNoWidgetIncludes(
      std::filesystem::path(__FILE__).parent_path().parent_path(),
      {"FishingSupport.h", "YearFSchedule.h", "YearFRows.h", "clsTransientFishing.h",
       "clsCatchRecord.h", "clsCovarGrowth.h", "clsLengthFrequency.h", "FishingStrings.h",
       "YearFGridSource.h", "BareIndexRows.h", "clsGenericFishing.h", "clsConstantFishing.h",
       "ConstantFishingView.h", "clsFishing.h"});
}
