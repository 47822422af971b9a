/*
 * Checks that the three growth model headers include no widget headers.
 */
#include <gtest/gtest.h>

#include "testsupport/Seams.h"

TEST(GrowthModelHeaders, IncludeNoQtAndNoWindow) {
  testsupport::ExpectNoWidgetIncludes(
      std::filesystem::path(__FILE__).parent_path().parent_path(),
      {"clsVonBertalanffy.h", "clsAgesAndLengths.h", "clsLengthWeight.h"});
}
