/*
 * Fails if any of the listed recruitment headers includes Qt or window code, so the model classes
 * can be built without widgets.
 */
#include <gtest/gtest.h>

#include "testsupport/Seams.h"

TEST(RecruitmentModelHeaders, IncludeNoQtAndNoWindow) {
  testsupport::ExpectNoWidgetIncludes(
      std::filesystem::path(__FILE__).parent_path().parent_path(),
      {"SRRSupport.h", "SRRForwarders.h", "EntryMode.h", "clsGenericSRR.h", "clsBevHoltStandard.h",
       "clsBevHoltSteepness.h", "clsRickerMaximum.h", "clsRickerStandard.h",
       "clsConstantStandard.h", "EntryModeSRR.h", "AlphaBetaSRR.h", "clsSRR.h", "clsBevHoltd.h",
       "clsRicker.h", "clsConstant.h"});
}
