/*
 * Tests the main window's parameter-file handling end to end: the exit question and its save path,
 * loading complete, cut, foreign and unreadable files, cancelled load and save dialogs, and Clear
 * all. Each test queues message-box answers on boxes_ and file-dialog outcomes on files_ first,
 * then triggers a menu item through Choose. It then checks the status line, the caption, the
 * changed flag and how many boxes were shown. Parameter files are made by saving a consistent set
 * and are then edited as text before loading, so each test controls exactly which lines the load
 * sees.
 */
#include <QDialog>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <regex>
#include <system_error>

#include "equilibrium/clsFishery.h"
#include "main/window/tests/MainWindowSupport.h"
#include "mortality/clsNaturalMortality.h"
#include "results/clsNumSimulations.h"

namespace {

namespace fs = std::filesystem;
namespace box = platform::box;
using mainwindow::MainWindowTest;

// Binary mode keeps the "\r\n" line ends exactly as given, and trunc drops any earlier content.
// The stream is a temporary, so it is flushed and closed before the function returns.
void WriteAll(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// A file name whose write fails: a read-only folder, or a missing one for a user (root) that
// writes into read-only folders.
std::string UnwritableFile(const testsupport::TempDir& dir) {
  const fs::path folder = dir.Path() / "locked";
  fs::create_directory(folder);
  // Only read and search are left for the owner, so creating a file inside should fail for an
  // ordinary user.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  // The probe shows whether this user can still write into the read-only folder. If it can, the
  // probe is removed and a path under a folder that was never created is returned instead.
  if (std::ofstream((folder / "probe").string()).is_open()) {
    fs::remove(folder / "probe");
    return (dir.Path() / "missing" / "parms.txt").string();
  }
  return (folder / "parms.txt").string();
}

// Each exit test starts from a complete model with the changed flag set, because result code 2
// marks an alteration, so choosing Exit always brings up the save question.
class MainWindowExit : public MainWindowTest {
 protected:
  MainWindowExit() {
    modeltest::Consistent(Model());
    Window().ResultOfShowingForm("Seasons", 2);
  }
  void TearDown() override {
    std::error_code ignored;  // lets the folder go
    // The error_code overload keeps this from throwing in tests that never called UnwritableFile,
    // where the folder does not exist. Restoring owner write access lets the temporary folder be
    // removed.
    fs::permissions(dir_.Path() / "locked", fs::perms::owner_all, ignored);
  }
};

TEST_F(MainWindowExit, TheQuestionOffersSaveDiscardOrStay) {
  // What the file dialog does after a Yes answer; None means no file dialog is expected at all.
  enum class Save { None, Chosen, Cancelled, Failed };
  // A row pairs the answer to the question with the save outcome. Only a save that reaches the
  // file clears the flag, a failed write keeps the window open, and a cancelled save dialog still
  // lets it close.
  const struct {
    int answer;
    Save save;
    bool closes;
    const char* status;
    bool changedAfter;
  } cases[] = {
      {box::Yes, Save::Chosen, true, "Parameters saved", false},
      {box::Yes, Save::Cancelled, true, "Parameters not saved", true},
      {box::Yes, Save::Failed, false, "Parameters not saved", true},
      {box::No, Save::None, true, "Parameters have not been saved", true},
      {box::Cancel, Save::None, false, "Exit cancelled", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    // A new window per case, since closing cases hide the previous one. The model is made
    // consistent and marked changed again so the question appears.
    window_ = std::make_unique<frmSimpleModel>();
    window_->show();
    modeltest::Consistent(Model());
    Window().ResultOfShowingForm("Seasons", 2);
    // Boxes from earlier cases stay counted, so the question is read by index from Shown rather
    // than as Last. In the Failed case, Last is the write-failure box.
    const std::size_t before = boxes_.Count();
    boxes_.Answer(c.answer);
    if (c.save == Save::Chosen) files_.Choose(dir_.File("saved.txt"));
    if (c.save == Save::Cancelled) files_.Cancel();
    if (c.save == Save::Failed) files_.Choose(UnwritableFile(dir_));
    Choose("mnuFileExit");
    ASSERT_GE(boxes_.Count(), before + 1);
    const platform::MessageBoxRequest& question = boxes_.Shown()[before];
    EXPECT_EQ(question.prompt, "Do you want to save the parameters before exiting?");
    EXPECT_EQ(question.title, "Warning");
    EXPECT_EQ(question.buttons, box::YesNoCancel + box::Exclamation);
    // Only the failed write adds a box of its own.
    EXPECT_EQ(boxes_.Count(), before + (c.save == Save::Failed ? 2u : 1u));
    EXPECT_EQ(Window().isVisible(), !c.closes);
    EXPECT_EQ(Status(), c.status);
    EXPECT_EQ(Window().ParametersChanged(), c.changedAfter);
    // The window stays enabled whatever the outcome, including after the failed write.
    EXPECT_TRUE(Window().isEnabled());
  }
  // Only the Chosen case writes saved.txt, so its presence shows that the Yes path saved to the
  // chosen file.
  EXPECT_TRUE(fs::exists(dir_.File("saved.txt")));
}

// ControlMenu stands for the window's close box, and QueryUnload returns true to keep the window.
// Cancel keeps it with "Exit cancelled", and No lets it close unsaved; each call shows one
// question, two in all.
TEST_F(MainWindowExit, TheCloseBoxAsksAndACancelKeepsTheWindow) {
  boxes_.Answer(box::Cancel);
  EXPECT_TRUE(Window().QueryUnload(frmSimpleModel::UnloadMode::ControlMenu));
  EXPECT_TRUE(Window().isVisible());
  EXPECT_EQ(Status(), "Exit cancelled");
  boxes_.Answer(box::No);
  EXPECT_FALSE(Window().QueryUnload(frmSimpleModel::UnloadMode::ControlMenu));
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(boxes_.Count(), 2u);
}

TEST_F(MainWindowTest, LoadingACompleteFileClearsTheFlagAndTicksTheLoadedMethod) {
  modeltest::Consistent(Model());
  // Pauly is chosen before saving so the loaded file differs from a fresh window, where the fixed
  // method is ticked.
  Model().NaturalMortality()->MortalityType(mrtMTPauly);
  const std::string file = dir_.File("cod.txt");
  files_.Choose(file);
  Choose("mnuFileSaveParameters");
  EXPECT_EQ(Status(), "Parameters saved");
  window_ = std::make_unique<frmSimpleModel>();
  window_->show();
  // The fresh window is marked changed before loading, so a cleared flag afterwards shows that the
  // load reset it.
  Window().ResultOfShowingForm("Seasons", 2);
  files_.Choose(file);
  Choose("mnuFileLoadParameters");
  EXPECT_EQ(Status(), "Parameters loaded");
  EXPECT_EQ(boxes_.Count(), 0u);
  EXPECT_EQ(Caption(), "Orvanta software - Cod - cod.txt");
  EXPECT_FALSE(Window().ParametersChanged());
  EXPECT_TRUE(Window().isEnabled());
  EXPECT_FALSE(FixedTicked());
  EXPECT_TRUE(PaulyTicked());
  // Right after a load nothing has changed, so Exit closes without any box.
  Choose("mnuFileExit");
  EXPECT_EQ(boxes_.Count(), 0u);
}

// The same parameters with every value exact and its spread not saved.
std::string WithoutSpreads(const std::string& text) {
  // Every uncertainty switch in the text is turned off.
  const std::string exact =
      std::regex_replace(text, std::regex("\"UseUncertain\",#TRUE#"), "\"UseUncertain\",#FALSE#");
  // [^\r]* stops at the carriage return, so the line end stays. $1 keeps the key, and only its
  // value becomes the "No value saved" text.
  return std::regex_replace(exact, std::regex("\"(DistributionType|CV|Range)\",[^\r]*"),
                            "\"$1\",\"No value saved\"");
}

// A value's spread that the file before entered must not make an untouched dialog of the next
// file report a change, nor the exit ask to save.
TEST_F(MainWindowTest, ALoadLeavesNoTraceOfTheFileBeforeIt) {
  // Per dialog, one pass loads only the exact file and the other loads the spread file first and
  // then the exact one.
  const std::string spread = SaveConsistentSet("spread.txt");
  const std::string exact = dir_.File("exact.txt");
  WriteAll(exact, WithoutSpreads(testsupport::ReadAll(spread)));
  // Confirms the rewrite actually matched, so the comparison below is between different files.
  ASSERT_NE(testsupport::ReadAll(exact).find("\"CV\",\"No value saved\""), std::string::npos);
  // dialogs is how many dialogs the item opens; SRR opens two, each needing its own queued OK.
  const struct {
    const char* item;
    int dialogs;
  } cases[] = {
      {"mnuParametersVonBert", 1},
      {"mnuParametersLengthWeight", 1},
      {"mnuParametersNaturalMortalityFixed", 1},
      {"mnuParametersNaturalMortalityPauly", 1},
      {"mnuParametersMaturityAndCapture", 1},
      {"mnuParametersSRR", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    std::string afterOneLoad;
    // The one-load pass runs first and records afterOneLoad, which the two-load pass must then
    // equal.
    for (const bool twoLoads : {false, true}) {
      window_ = std::make_unique<frmSimpleModel>();
      window_->show();
      if (twoLoads) {
        files_.Choose(spread);
        Choose("mnuFileLoadParameters");
      }
      files_.Choose(exact);
      Choose("mnuFileLoadParameters");
      ASSERT_EQ(Status(), "Parameters loaded");
      // Handlers are queued before the item is chosen, because the dialogs open while the item
      // runs.
      for (int i = 0; i < c.dialogs; ++i) {
        testsupport::OnNextDialog([](QDialog& dialog) { testsupport::Click(dialog, "cmdOK"); });
      }
      Choose(c.item);
      EXPECT_NE(Status().find(" not changed"), std::string::npos) << Status();
      if (!twoLoads) afterOneLoad = Status();
      EXPECT_EQ(Status(), afterOneLoad);
      EXPECT_FALSE(Window().ParametersChanged());
      // Exit closes without a question in every pass, which the final box count of zero confirms.
      Choose("mnuFileExit");
      EXPECT_FALSE(Window().isVisible());
    }
  }
  EXPECT_EQ(boxes_.Count(), 0u);
}

TEST_F(MainWindowTest, LoadingAFileWithoutItsFisheryBlockNamesTheMissingMenuItem) {
  const std::string file = SaveConsistentSet("nofishery.txt");
  // Drop the fishery's own block: its name line and its two values.
  std::string text = testsupport::ReadAll(file);
  // The block runs from the Name line carrying the fishery's name through the line with the
  // description "Trawl". The erase length is end plus that line's size minus start.
  const std::string name = "\"Name\",\"" + Model().Fishery()->Name() + "\"\r\n";
  const std::size_t start = text.find(name);
  ASSERT_NE(start, std::string::npos);
  const std::size_t end = text.find("\"Description\",\"Trawl\"\r\n", start);
  ASSERT_NE(end, std::string::npos);
  text.erase(start, end + std::string("\"Description\",\"Trawl\"\r\n").size() - start);
  WriteAll(file, text);

  window_ = std::make_unique<frmSimpleModel>();
  window_->show();
  files_.Choose(file);
  Choose("mnuFileLoadParameters");
  // The rest of the file still loads. One OK-only box names the item under the Parameters menu,
  // "\r" breaks its lines and "\t" indents the item, and the flag stays clear.
  EXPECT_EQ(Status(), "Problems were encountered loading parameter file...");
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().prompt,
            "The input file was incomplete. The following menu \roptions will need to be "
            "entered manually: \r\rParameters menu: \r\tFishery description...\r");
  EXPECT_EQ(boxes_.Last().title, "Load parameters");
  EXPECT_EQ(boxes_.Last().buttons, box::OkOnly + box::Exclamation);
  // The species lived in the removed block, so the caption shows it as unknown beside the file's
  // base name.
  EXPECT_EQ(Caption(), "Orvanta software - Species: ? - nofishery.txt");
  EXPECT_FALSE(Window().ParametersChanged());
}

// After a cancelled load the values and the set flag stay, but the caption no longer names the
// saved file.
TEST_F(MainWindowTest, ACancelledLoadKeepsTheValuesAndTheFlagButForgetsTheFile) {
  SaveConsistentSet("cod.txt");
  Window().ResultOfShowingForm("Seasons", 2);
  files_.Cancel();
  Choose("mnuFileLoadParameters");
  EXPECT_EQ(Status(), "Load Parameters cancelled");
  EXPECT_EQ(Caption(), "Orvanta software - Cod");
  EXPECT_TRUE(Model().AllPropertiesEntered());
  EXPECT_TRUE(Window().ParametersChanged());
  EXPECT_TRUE(Window().isEnabled());
  EXPECT_EQ(boxes_.Count(), 0u);
}

TEST_F(MainWindowTest, ARefusedFileLeavesEverythingAsItWas) {
  const std::string file = SaveConsistentSet("cod.txt");
  Window().ResultOfShowingForm("Seasons", 2);
  testsupport::OnNextDialog([](QDialog& dialog) { testsupport::Click(dialog, "cmdOK"); });
  // Choosing Pauly after the save sets the flag and moves the tick, so any reset by a refused load
  // would show.
  Window().ParametersNaturalMortalityPauly();
  ASSERT_TRUE(PaulyTicked());
  const std::string foreign = dir_.File("notes.txt");
  // The length is given explicitly so the embedded zero bytes are kept; a plain literal would end
  // at the first one.
  const std::string binary(
      "\x7F"
      "ELF\x02\x01\x00\x00\xFF\xFE\r\n\x00\x01",
      14);
  for (const std::string& content : {std::string("Shopping list\r\n"), std::string(), binary}) {
    // Sizes 15, 0 and 14 tell the three contents apart in failure output.
    SCOPED_TRACE(content.size());
    WriteAll(foreign, content);
    const std::size_t before = boxes_.Count();
    files_.Choose(foreign);
    Choose("mnuFileLoadParameters");
    // The box said why; the status line says what came of it.
    EXPECT_EQ(Status(), "Parameters not loaded");
    ASSERT_EQ(boxes_.Count(), before + 1);  // the model's own message, no incomplete-file report
    EXPECT_EQ(boxes_.Last().title, "Load parameters");
    // The earlier file stays current, so a refused file does not replace the name or the caption.
    EXPECT_EQ(Model().ParameterFilename(), file);
    EXPECT_EQ(Caption(), "Orvanta software - Cod - cod.txt");
    EXPECT_TRUE(Model().AllPropertiesEntered());
    EXPECT_TRUE(Window().ParametersChanged());
    EXPECT_TRUE(PaulyTicked());
    EXPECT_TRUE(Window().isEnabled());
  }
  // A file that is there but cannot be read (as another user's is; root reads any, so a loop of
  // links stands for it): one box with the system's reason, and no second dialog.
  fs::create_symlink("loop-b.txt", dir_.File("loop-a.txt"));
  fs::create_symlink("loop-a.txt", dir_.File("loop-b.txt"));
  const std::size_t boxes = boxes_.Count();
  const std::size_t dialogs = files_.Shown().size();
  files_.Choose(dir_.File("loop-a.txt"));
  Choose("mnuFileLoadParameters");
  EXPECT_EQ(Status(), "Parameters not loaded");
  ASSERT_EQ(boxes_.Count(), boxes + 1);
  EXPECT_EQ(boxes_.Last().prompt,
            "The parameters cannot be loaded from:\r" + dir_.File("loop-a.txt") +
                "\r\rIt cannot be read: " + std::generic_category().message(ELOOP) + "." +
                "\r\rThe parameters were not changed.");
  // The chosen file counts as one file dialog, and the failed read adds none.
  EXPECT_EQ(files_.Shown().size(), dialogs + 1);
  EXPECT_EQ(Model().ParameterFilename(), file);
  EXPECT_TRUE(PaulyTicked());
}

TEST_F(MainWindowTest, AFileCutInsideItsLastTextLoadsAsIncomplete) {
  const std::string file = SaveConsistentSet("cut.txt");
  std::string text = testsupport::ReadAll(file);
  const std::string last = "\"Description\",\"Trawl\"\r\n";
  // Confirms that the file ends with this line, so the cut below lands inside its quoted text.
  ASSERT_EQ(text.rfind(last), text.size() - last.size());
  // Removing these six bytes leaves the last line ending in "\"Tr" without a closing quote or line
  // end.
  text.resize(text.size() - std::string("awl\"\r\n").size());
  WriteAll(file, text);

  window_ = std::make_unique<frmSimpleModel>();
  window_->show();
  files_.Choose(file);
  Choose("mnuFileLoadParameters");
  EXPECT_EQ(Status(), "Problems were encountered loading parameter file...");
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_NE(boxes_.Last().prompt.find("\tFishery description...\r"), std::string::npos);
  // The fishery stays incomplete, yet its species was read because that line comes before the cut.
  EXPECT_FALSE(Model().Fishery()->AllPropertiesEntered());
  EXPECT_EQ(Model().Fishery()->Species(), "Cod");
}

// A cancelled save dialog reports "Parameters not saved" and leaves the flag set.
TEST_F(MainWindowTest, ACancelledSaveDialogLeavesTheFlag) {
  Window().ResultOfShowingForm("Seasons", 2);
  files_.Cancel();
  Choose("mnuFileSaveParameters");
  EXPECT_EQ(Status(), "Parameters not saved");
  EXPECT_TRUE(Window().ParametersChanged());
  EXPECT_TRUE(Window().isEnabled());
}

// The saved set starts with the flag clear. Cancel keeps values, file name, caption and flag,
// while Ok clears the values and the file part of the caption and sets the flag.
TEST_F(MainWindowTest, ClearAllAsksAndOnOkKeepsOnlyTheRunSettings) {
  const std::string file = SaveConsistentSet("cod.txt");
  const long simulations = Model().NumSimulations()->Value();
  boxes_.Answer(box::Cancel);
  Choose("mnuParametersClearAll");
  EXPECT_EQ(boxes_.Last().prompt, "Discard all parameters?\rCurrent values will be lost.");
  EXPECT_EQ(boxes_.Last().title, "Warning");
  EXPECT_EQ(boxes_.Last().buttons, box::OkCancel + box::Exclamation);
  EXPECT_EQ(Status(), "Parameters have not been discarded");
  EXPECT_EQ(Model().ParameterFilename(), file);
  EXPECT_EQ(Caption(), "Orvanta software - Cod - cod.txt");
  EXPECT_TRUE(Model().AllPropertiesEntered());
  EXPECT_FALSE(Window().ParametersChanged());

  boxes_.Answer(box::Ok);
  Choose("mnuParametersClearAll");
  EXPECT_EQ(Status(), "All parameters have been discarded");
  EXPECT_EQ(Model().ParameterFilename(), "");
  EXPECT_EQ(Caption(), "Orvanta software - Species: ?");
  EXPECT_FALSE(Model().Fishery()->AllPropertiesEntered());
  // The number of simulations survives Clear all, as a run setting rather than a parameter.
  EXPECT_EQ(Model().NumSimulations()->Value(), simulations);
  EXPECT_TRUE(Window().ParametersChanged());
  // One confirmation box per Clear all, two in all.
  EXPECT_EQ(boxes_.Count(), 2u);
}

}  // namespace
