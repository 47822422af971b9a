/*
 * Drives the main window's menu commands through their dialogs and checks the status line, the
 * parameters-changed flag, the natural mortality ticks and the message boxes that result. Each
 * test queues a dialog handler first, with OnNextDialog or CancelNextDialog, and then chooses a
 * menu item, so the handler runs while that command's modal dialog is open. The cross-check tests
 * replace the window's cross-check dialog factory with one that makes StubCheck, whose answers
 * come from a Plan the fixture owns; the fixture puts the previous factory back when it is
 * destroyed. The last test throws from inside a dialog to check that an untrapped error reaches a
 * message box and leaves the window usable.
 */
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

#include "equilibrium/clsFishery.h"
#include "errors/RaisedError.h"
#include "growth/clsVonBertalanffy.h"
#include "main/model/CrossCheckDialog.h"
#include "main/window/tests/MainWindowSupport.h"
#include "mortality/clsNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "testsupport/DialogDriver.h"

namespace {

namespace box = platform::box;
using mainwindow::MainWindowTest;

// Leaves the next dialog with Cancel, noting the status line shown while it was open.
void CancelNextDialog(std::string& statusWhileOpen, const frmSimpleModel& window) {
  // The status is read inside the handler because it changes once the dialog closes. Dialogs
  // without a cmdCancel button are rejected directly, so every command in the table ends cancelled
  // whether or not its dialog has that button.
  testsupport::OnNextDialog([&statusWhileOpen, &window](QDialog& dialog) {
    statusWhileOpen = window.StatusText();
    if (dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel")) != nullptr) {
      testsupport::Click(dialog, "cmdCancel");
    } else {
      dialog.reject();
    }
  });
}

TEST_F(MainWindowTest, EachDialogCommandSaysWhatToEnterAndHowTheDialogEnded) {
  const struct {
    const char* item;  // none: the command has no menu item
    const char* instruction;
    const char* description;
  } cases[] = {
      {"mnuParametersVonBert", "Enter Von Bertalanffy parameters", "Von Bertalanffy parameters"},
      {"mnuParametersLengthWeight", "Enter length-weight parameters", "Length-weight parameters"},
      {"mnuParametersNaturalMortalityFixed", "Enter fixed natural mortality rate",
       "Fixed natural mortality"},
      {"mnuParametersNaturalMortalityPauly",
       "Enter parameters for Pauly's equation for the natural mortality rate",
       "Pauly's equation parameters"},
      {"mnuParametersMaturityAndCapture", "Enter ages (or lengths) at maturity and first capture",
       "Ages (or lengths) at maturity and first capture"},
      {"mnuParametersSeasons", "Enter fishing and spawning seasons",
       "Fishing and spawning seasons"},
      {"mnuParametersSRR", "Enter stock recruitment parameters", "Stock recruitment parameters"},
      {"mnuParametersFisheryDescription", "Enter species and description of fishery",
       "Species and description of fishery"},
      {"mnuOptionsNumSimulations", "Enter number of simulations", "Number of simulations"},
      {"mnuOptionsRandSeed", "Enter method of generating random numbers", "Random seed"},
      {nullptr, "Enter percentage of Linfinity", "Percentage of Linfinity"},
  };
  // Each row cancels one command, then checks the instruction shown while its dialog was open and
  // the "<description>... cancelled" text afterwards, e.g. "Random seed... cancelled". The ticks
  // staying Fixed on and Pauly off show that even cancelling the Pauly command does not move them.
  for (const auto& c : cases) {
    std::string whileOpen;
    CancelNextDialog(whileOpen, Window());
    if (c.item != nullptr) {
      Choose(c.item);
    } else {
      // The percentage-of-Linfinity dialog has no menu item, so the row with a null item calls the
      // window method directly.
      Window().OptionsRegenerateLengths();
    }
    EXPECT_EQ(whileOpen, c.instruction);
    EXPECT_EQ(Status(), std::string(c.description) + "... cancelled");
    EXPECT_FALSE(Window().ParametersChanged()) << c.description;
    EXPECT_TRUE(FixedTicked()) << c.description;
    EXPECT_FALSE(PaulyTicked()) << c.description;
  }
  // After every row the model still has no mortality type and no message box was shown, so
  // cancelling neither sets the type nor warns.
  EXPECT_EQ(Model().NaturalMortality()->MortalityType(), mrtMTNone);
  EXPECT_EQ(boxes_.Count(), 0u);
}

TEST_F(MainWindowTest, F1InEachParameterDialogOpensThePageOfItsHelpButton) {
  for (const char* item :
       {"mnuParametersVonBert", "mnuParametersLengthWeight", "mnuParametersNaturalMortalityFixed",
        "mnuParametersNaturalMortalityPauly", "mnuParametersMaturityAndCapture",
        "mnuParametersSeasons", "mnuParametersSRR", "mnuParametersFisheryDescription",
        "mnuOptionsNumSimulations", "mnuOptionsRandSeed"}) {
    SCOPED_TRACE(item);
    // The handler rejects after the F1 check, so each command ends cancelled and the loop moves
    // on; SCOPED_TRACE names the item in any failure.
    testsupport::OnNextDialog([this](QDialog& dialog) {
      ExpectF1OpensThePageOfTheHelpButton(dialog);
      dialog.reject();
    });
    Choose(item);
  }
}

TEST_F(MainWindowTest, TheNaturalMortalityCommandsMoveTheTickUnlessCancelled) {
  modeltest::Consistent(Model());
  // OK with nothing edited moves the tick and the mortality type to Pauly, yet the status reads
  // "not changed" and ParametersChanged stays false.
  testsupport::OnNextDialog([](QDialog& dialog) { testsupport::Click(dialog, "cmdOK"); });
  Choose("mnuParametersNaturalMortalityPauly");
  EXPECT_EQ(Status(), "Pauly's equation parameters not changed");
  EXPECT_TRUE(PaulyTicked());
  EXPECT_FALSE(FixedTicked());
  EXPECT_EQ(Model().NaturalMortality()->MortalityType(), mrtMTPauly);
  EXPECT_FALSE(Window().ParametersChanged());

  std::string ignored;
  // A cancelled Fixed command leaves the Pauly tick and type where the previous step put them.
  CancelNextDialog(ignored, Window());
  Choose("mnuParametersNaturalMortalityFixed");
  EXPECT_EQ(Status(), "Fixed natural mortality... cancelled");
  EXPECT_TRUE(PaulyTicked());
  EXPECT_EQ(Model().NaturalMortality()->MortalityType(), mrtMTPauly);

  // Choosing the exact option in the ctrFixedM control and typing 0.3 is a real edit, so the
  // status reads altered, ParametersChanged turns true and the tick moves to Fixed.
  testsupport::OnNextDialog([](QDialog& dialog) {
    QWidget& rate = *testsupport::Child(dialog, "ctrFixedM");
    testsupport::Click(rate, "optExact");
    testsupport::TypeInto(rate, "txtExact", "0.3");
    testsupport::Click(dialog, "cmdOK");
  });
  Choose("mnuParametersNaturalMortalityFixed");
  EXPECT_EQ(Status(), "Fixed natural mortality altered");
  EXPECT_TRUE(FixedTicked());
  EXPECT_FALSE(PaulyTicked());
  EXPECT_TRUE(Window().ParametersChanged());
}

TEST_F(MainWindowTest, TheFisheryCommandPutsTheNewSpeciesInTheCaption) {
  testsupport::OnNextDialog([](QDialog& dialog) {
    testsupport::TypeInto(dialog, "txtSpecies", "Hake");
    testsupport::ChildAs<QPlainTextEdit>(dialog, "txtDescription")->setPlainText("Longline");
    testsupport::Click(dialog, "cmdOK");
  });
  Choose("mnuParametersFisheryDescription");
  EXPECT_EQ(Status(), "Species and description of fishery altered");
  EXPECT_TRUE(Window().ParametersChanged());
  // The caption ends with " - " followed by the species just entered, here "Hake".
  EXPECT_EQ(Caption(), "Orvanta software - Hake");
}

// The cross-check dialog as a test sets it up: it answers OK or Cancel, may clear every heed
// flag (so that raised warnings count as ignored) and may have a remedy dialog alter a value.
class StubCheck : public CrossCheckDialog {
 public:
  // The Plan is held by reference, so a test sets its fields before choosing the command and reads
  // shown afterwards to count how often the dialog appeared.
  struct Plan {
    bool ok = true;
    bool ignoreAll = false;
    bool remedyAlters = false;
    int shown = 0;
  };
  explicit StubCheck(Plan& plan) : plan_(plan) {}
  void ShowModal() override {
    ++plan_.shown;
    if (plan_.ignoreAll) {
      // Every warning index from kFirstWarning to kLastWarning inclusive is cleared.
      for (int i = clsSimpleModel::kFirstWarning; i <= clsSimpleModel::kLastWarning; ++i) {
        HeedWarnings(i, false);
      }
    }
    // Only reports that a remedy altered a value; no value is changed here.
    if (plan_.remedyAlters) NoteRemedyAltered();
  }
  bool mblnOK() const override { return plan_.ok; }

 private:
  Plan& plan_;
};

class MainWindowCrossCheck : public MainWindowTest {
 protected:
  MainWindowCrossCheck() {
    // The lambda captures this, so each StubCheck made during a test reads the fixture's current
    // plan_ rather than a copy.
    previous_ = SetCrossCheckDialogFactory([this] { return std::make_unique<StubCheck>(plan_); });
  }
  ~MainWindowCrossCheck() override { SetCrossCheckDialogFactory(previous_); }

  StubCheck::Plan plan_;
  CrossCheckDialogFactory previous_;
};

TEST_F(MainWindowCrossCheck, TheStatusTellsHowTheCheckEnded) {
  // A T0 of 11 years raises a warning the user may ignore; missing components may not be.
  const struct {
    bool consistent;
    StubCheck::Plan plan;
    const char* status;
    std::size_t boxes;
  } cases[] = {
      {true, {true, false, false, 0}, "Parameters all consistent", 0},
      {true, {false, false, false, 0}, "Parameter check cancelled", 0},
      {false, {true, true, false, 0}, "Warnings ignored", 1},
  };
  for (const auto& c : cases) {
    // Each row starts from a new window so that status and changes from the previous row do not
    // carry over.
    window_ = std::make_unique<frmSimpleModel>();
    modeltest::Consistent(Model());
    // The rows give: consistent and OK is "Parameters all consistent" with no box; consistent and
    // Cancel is "Parameter check cancelled" with no box; T0 of 11 with every warning ignored is
    // "Warnings ignored" with one exclamation box.
    if (!c.consistent) Model().VonBertalanffy()->T0()->Value(11);
    plan_ = c.plan;
    const std::size_t before = boxes_.Count();
    Choose("mnuParametersCrossCheck");
    EXPECT_EQ(plan_.shown, 1) << c.status;  // shown even when all is consistent
    EXPECT_EQ(Status(), c.status);
    EXPECT_EQ(boxes_.Count(), before + c.boxes);
    EXPECT_FALSE(Window().ParametersChanged());
  }
  // After the loop the last box is the one raised by the ignored-warnings row.
  EXPECT_EQ(boxes_.Last().prompt,
            "Parameter warnings were ignored.\rThe program may produce incorrect results.");
  EXPECT_EQ(boxes_.Last().title, "Cross-check parameters");
  EXPECT_EQ(boxes_.Last().buttons, box::OkOnly + box::Exclamation);
}

TEST_F(MainWindowCrossCheck, AValueAlteredThroughARemedyIsUnsavedEvenAfterCancel) {
  modeltest::Consistent(Model());
  // The plan cancels the check but has a remedy report an alteration, so the window must still
  // count the parameters as changed.
  plan_ = {false, false, true, 0};
  Choose("mnuParametersCrossCheck");
  EXPECT_EQ(Status(), "Parameter check cancelled");
  EXPECT_TRUE(Window().ParametersChanged());
  // The next box is answered Cancel; Exit ending as cancelled shows that the unsaved change made
  // Exit ask before leaving.
  boxes_.Answer(box::Cancel);
  Choose("mnuFileExit");
  EXPECT_EQ(Status(), "Exit cancelled");
}

}  // namespace

namespace {

// The growth dialog traps nothing, so an error inside it reaches the menu item.
TEST_F(MainWindowTest, AnErrorACommandLeavesUntrappedIsShownAndTheWindowStaysUsable) {
  // The error is thrown while the command's dialog is being handled. The command must then show
  // one box with the message, keep the instruction as status and leave the window enabled.
  testsupport::OnNextDialog([](QDialog& dialog) {
    dialog.reject();
    throw RaisedError(5, "Invalid procedure call or argument");
  });
  Choose("mnuParametersVonBert");
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_NE(boxes_.Last().prompt.find("Invalid procedure call or argument"), std::string::npos);
  EXPECT_EQ(Status(), "Enter Von Bertalanffy parameters");
  EXPECT_TRUE(Window().isEnabled());

  // A second run of the same command must behave normally and end cancelled.
  std::string ignored;
  CancelNextDialog(ignored, Window());
  Choose("mnuParametersVonBert");
  EXPECT_EQ(Status(), "Von Bertalanffy parameters... cancelled");
}

}  // namespace
