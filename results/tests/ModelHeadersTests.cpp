/*
 * Passes the names of the results-model headers to testsupport::ExpectNoWidgetIncludes, together
 * with the folder two levels above this source file. That folder is results, since this file sits
 * in results/tests, so one call checks every listed header.
 */
#include <gtest/gtest.h>

#include "testsupport/Seams.h"

TEST(ResultsModelHeaders, IncludeNoQtAndNoWindow) {
  // A new model header is only checked once its name is added to this list.
  testsupport::ExpectNoWidgetIncludes(
      std::filesystem::path(__FILE__).parent_path().parent_path(),
      {"ResultFiles.h",         "TempResultFile.h",     "TempResultFiles.h",
       "ResultWindows.h",       "ResultsRequest.h",     "YearlyF.h",
       "FCurveResults.h",       "clsYPRvFResults.h",    "clsYieldvFResults.h",
       "clsTransientResults.h", "clsLFResults.h",       "SimulationState.h",
       "clsYieldState.h",       "clsYPRState.h",        "clsYieldZeroState.h",
       "clsYPRZeroState.h",     "clsTargets.h",         "ReferencePointResults.h",
       "clsYPRResults.h",       "clsYieldResults.h",    "clsSimulationParameters.h",
       "clsNumSimulations.h",   "clsProgress.h",        "NumberText.h",
       "modGraphs.h",           "modUsefulFunctions.h", "ReferencePointWindow.h",
       "ProbabilityIntervals.h", "LeftTitleUnits.h",   "LineGraph.h",
       "FCurveWindow.h",        "FCurveExport.h",       "SampleFile.h",
       "LFTables.h",            "LFExport.h"});
}
