/*
 * Tests the model frame clsSimpleModel: its blank starting state, and that its growth values are
 * single objects shared with the Pauly natural mortality that survive clearing. It also checks
 * what each of the two clearing calls resets, which components count towards being fully entered,
 * and that a cancelled mortality dialog puts the previous method back. Two further tests scan
 * source folders: one checks that the listed model, engine and window headers include no widget
 * headers, the other that no file includes from a layer above its own. Most tests first bring the
 * model to a known state through modeltest::StartUp or modeltest::Consistent.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <filesystem>
#include <string>
#include <vector>

#include "equilibrium/clsEquilibrium.h"
#include "fishing/clsTransientFishing.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/model/clsPercentLinfinity.h"
#include "main/model/tests/ModelTestSupport.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "parameters/clsRandSeed.h"
#include "recruitment/clsSRR.h"
#include "results/clsNumSimulations.h"
#include "stock/clsSeasons.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Seams.h"

namespace {

TEST(ModelFrame, StartsWithNothingButItsNameAndHeedsEveryWarning) {
  clsSimpleModel model;
  EXPECT_EQ(model.Name(), "clsSimpleModel");
  EXPECT_EQ(model.ParameterFilename(), "");
  EXPECT_EQ(model.MaximumAge(), 0);
  EXPECT_EQ(model.ChangeCount(), 0);
  // A fresh model heeds every warning from 3 to 38; the streamed number names any one that fails.
  for (int i = 3; i <= 38; ++i) EXPECT_TRUE(model.HeedWarning(i)) << i;
  EXPECT_EQ(model.EqmYield()->Name(), "Yield");
  EXPECT_EQ(model.EqmYieldPerRecruit()->Name(), "Yield-per-recruit");
}

TEST(ModelFrame, ComponentsAreCreatedOnceAndStaySharedAcrossClearing) {
  clsSimpleModel model;
  modeltest::StartUp(model);
  clsVonBertalanffy* growth = model.VonBertalanffy().get();
  clsDualval* linfinity = growth->Linfinity().get();
  EXPECT_EQ(model.VonBertalanffy().get(), growth);
  // The Pauly mortality is compared by address, so it must hold the very Linfinity and K objects
  // of the growth component, not copies; a value set on one is then seen by the other.
  EXPECT_EQ(model.NaturalMortality()->PaulyNaturalMortality()->Linfinity().get(), linfinity);
  EXPECT_EQ(model.NaturalMortality()->PaulyNaturalMortality()->K().get(), growth->K().get());

  // Neither clearing call may rebuild the shared objects: the address checks that follow fail if
  // growth is recreated or its link to the Pauly mortality is dropped.
  model.SetNothingEntered();
  model.SetNoParametersEntered();
  EXPECT_EQ(model.VonBertalanffy().get(), growth);
  EXPECT_EQ(model.VonBertalanffy()->Linfinity().get(), linfinity);
  EXPECT_EQ(model.NaturalMortality()->PaulyNaturalMortality()->Linfinity().get(), linfinity);

  // Lengths become ages through the model's own growth component.
  growth->Linfinity()->Value(80);
  growth->K()->Value(0.2);
  growth->T0()->Value(0);
  // With capture entered as a length, the age at capture is derived from Lc through the model's
  // growth. Raising Linfinity from 80 to 100 makes a length of 40 a smaller share of the
  // asymptote, so the age must drop.
  model.AgesAndLengths()->CaptureAgeOrLength(alEnterLength);
  model.AgesAndLengths()->Lc()->Value(40);
  const double before = model.AgesAndLengths()->AgeAtCapture();
  growth->Linfinity()->Value(100);
  EXPECT_LT(model.AgesAndLengths()->AgeAtCapture(), before);
}

TEST(ModelFrame, ClearingTheStockLeavesTheRunSettings) {
  clsSimpleModel model;
  modeltest::Consistent(model);
  model.PercentLinfinity()->Value(70);
  model.NumSimulations()->Value(321);
  // SetNoParametersEntered clears the stock's components but leaves the equilibrium and transient
  // settings entered and keeps the run settings of 70 and 321. SetNothingEntered, below, also
  // clears those and puts back their defaults of 90 and 100.
  model.SetNoParametersEntered();
  EXPECT_FALSE(model.VonBertalanffy()->AllPropertiesEntered());
  EXPECT_FALSE(model.Fishery()->AllPropertiesEntered());
  EXPECT_TRUE(model.EqmYield()->AllPropertiesEntered());
  EXPECT_TRUE(model.TransientFishing()->AllPropertiesEntered());
  EXPECT_EQ(model.PercentLinfinity()->Value(), 70);
  EXPECT_EQ(model.NumSimulations()->Value(), 321);

  model.SetNothingEntered();
  EXPECT_FALSE(model.EqmYield()->AllPropertiesEntered());
  EXPECT_EQ(model.PercentLinfinity()->Value(), 90);
  EXPECT_EQ(model.NumSimulations()->Value(), 100);
}

TEST(ModelFrame, AllPropertiesEnteredNeedsEachOfTheNine) {
  clsSimpleModel model;
  modeltest::Consistent(model);
  EXPECT_TRUE(model.AllPropertiesEntered());
  model.Fishery()->SetNothingEntered();
  EXPECT_FALSE(model.AllPropertiesEntered());
  modeltest::Consistent(model);
  model.Seasons()->SetNothingEntered();
  EXPECT_FALSE(model.AllPropertiesEntered());
  modeltest::Consistent(model);
  // EqmYield is not among the components that AllPropertiesEntered checks, so clearing it leaves
  // the result true.
  model.EqmYield()->SetNothingEntered();  // not one of the nine
  EXPECT_TRUE(model.AllPropertiesEntered());
}

TEST(ModelFrame, CancelledMortalityDialogPutsThePreviousMethodBack) {
  clsSimpleModel model;
  modeltest::Consistent(model);
  ASSERT_EQ(model.NaturalMortality()->MortalityType(), mrtMTFixed);
  // The seam answers the next dialog by clicking Cancel, so ShowNaturalMortality returns 0 and the
  // type stays Fixed although Pauly was asked for.
  testsupport::OnNextDialog([](QDialog& dialog) { testsupport::Click(dialog, "cmdCancel"); });
  EXPECT_EQ(model.ShowNaturalMortality(mrtMTPauly), 0);
  EXPECT_EQ(model.NaturalMortality()->MortalityType(), mrtMTFixed);
}

}  // namespace

TEST(ModelHeaders, IncludeNoQtAndNoWindow) {
  // Three parent_path steps climb from the tests folder, through model, to main.
  const auto main = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  testsupport::ExpectNoWidgetIncludes(
      main / "model", {"clsSimpleModel.h", "clsPercentLinfinity.h", "CrossCheckDialog.h",
                       "CrossCheckCatalogue.h", "Orvanta.h"});
  testsupport::ExpectNoWidgetIncludes(main / "engine", {"modEngineUtilities.h"});
  testsupport::ExpectNoWidgetIncludes(main / "window", {"CrossCheckRemedies.h"});
}

// Each layer of the program, and its tests, includes only its own and lower layers, so that it
// links without the layers above it.
TEST(Layers, NoFileIncludesAnUpperLayer) {
  // Lowest layer first: a file under layers[level] may include only from layers at or below that
  // level.
  const std::vector<std::string> layers = {"engine", "model", "lengthfreq", "drivers", "window"};
  const std::filesystem::path main = testsupport::SourceFolder(
      std::filesystem::path(__FILE__).parent_path().parent_path().parent_path());
  for (std::size_t level = 0; level < layers.size(); ++level) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(main / layers[level])) {
      if (!entry.is_regular_file()) continue;
      const std::string text = testsupport::ReadAll(entry.path().string());
      for (std::size_t upper = level + 1; upper < layers.size(); ++upper) {
        // A match is a plain text search for the prefix #include "main/<layer>/, so only includes
        // spelled exactly that way count.
        EXPECT_EQ(text.find("#include \"main/" + layers[upper] + "/"), std::string::npos)
            << entry.path() << " includes from " << layers[upper];
      }
    }
  }
}
