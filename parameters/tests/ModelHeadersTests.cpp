/*
 * Checks that none of the listed model headers includes a widget header, so they build without a
 * window library.
 */
#include <gtest/gtest.h>

#include "testsupport/Seams.h"

TEST(ModelHeaders, IncludeNoQtAndNoWindow) {
  testsupport::ExpectNoWidgetIncludes(
      std::filesystem::path(__FILE__).parent_path().parent_path(),
      {"Value.h", "PairArray.h", "clsRWParameters.h", "ParameterFileSave.h", "modUsefulFunctions.h",
       "clsDualval.h", "clsRandSeed.h", "FileSyntax.h", "ParameterFileText.h", "clsArrayOutput.h"});
}
