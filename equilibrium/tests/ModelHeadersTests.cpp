/*
 * Checks that the named model headers in the equilibrium folder, two levels above this file,
 * include no Qt or widget headers.
 */
#include <gtest/gtest.h>

#include "testsupport/Seams.h"

TEST(EquilibriumModelHeaders, IncludeNoQtAndNoWindow) {
  testsupport::ExpectNoWidgetIncludes(
      std::filesystem::path(__FILE__).parent_path().parent_path(),
      {"ReferenceChoices.h", "clsEquilibrium.h", "clsYPRReferencePoints.h",
       "clsYieldReferencePoints.h", "clsFishery.h"});
}
