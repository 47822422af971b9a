/*
 * Checks that none of the listed mortality model and view headers, found in the folder above the
 * tests, includes a widget header.
 */
#include <gtest/gtest.h>

#include "testsupport/Seams.h"

TEST(MortalityModelHeaders, IncludeNoQtAndNoWindow) {
  testsupport::ExpectNoWidgetIncludes(
      std::filesystem::path(__FILE__).parent_path().parent_path(),
      {"MortalitySupport.h", "clsGenericNaturalMortality.h", "clsFixedNaturalMortality.h",
       "clsPaulyNaturalMortality.h", "clsNaturalMortality.h", "FixedMortalityView.h",
       "PaulyMortalityView.h", "clsJensenNaturalMortality.h"});
}
