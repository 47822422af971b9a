/*
 * Checks the main window's fixed behaviour: its state on a fresh start, the menu structure, help
 * requests, the status text from ResultOfShowingForm, the caption and the shared caption suffix,
 * the command line, and closing by code, session or termination signal. Every test uses the
 * MainWindowTest fixture, which starts a shown window whose boxes, file dialogs and help requests
 * go through seams. The counts of boxes and help requests therefore show what a user would have
 * been asked or shown.
 */
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <csignal>

#include "equilibrium/clsFishery.h"
#include "main/window/tests/MainWindowSupport.h"
#include "platform/TerminationSignals.h"
#include "platform/clsSharedSettings.h"

namespace {

using mainwindow::MainWindowTest;
namespace box = platform::box;

TEST_F(MainWindowTest, AFreshStartWaitsWithNothingEnteredAndExitsWithoutAQuestion) {
  EXPECT_EQ(Window().objectName().toStdString(), "frmSimpleModel");
  EXPECT_EQ(Caption(), "Orvanta software - Species: ?");
  EXPECT_EQ(clsSharedSettings().CaptionSuffix(), "");
  EXPECT_EQ(Status(), "");
  EXPECT_TRUE(Window().StatusBar1->isVisible());
  // Equal minimum and maximum sizes keep the window at a fixed 522 by 318.
  EXPECT_EQ(Window().size(), QSize(522, 318));
  EXPECT_EQ(Window().minimumSize(), Window().maximumSize());
  EXPECT_TRUE(FixedTicked());
  EXPECT_FALSE(PaulyTicked());
  EXPECT_FALSE(Window().ParametersChanged());
  EXPECT_FALSE(Model().Fishery()->AllPropertiesEntered());
  EXPECT_EQ(QCoreApplication::applicationName().toStdString(), "Orvanta");

  // Nothing was changed, so Exit closes without asking.
  Choose("mnuFileExit");
  EXPECT_EQ(boxes_.Count(), 0u);
  EXPECT_FALSE(Window().isVisible());
}

TEST_F(MainWindowTest, MenusHoldTheirItemsInOrderWithOneTickAndOneShortcut) {
  // Each entry lists a menu's items as object name and text, and empty text marks a separator. The
  // natural mortality submenu appears as an item of Parameters and again as its own menu.
  const std::vector<std::pair<const char*, std::vector<std::pair<const char*, const char*>>>>
      menus = {
          {"mnuFile",
           {{"mnuFileLoadParameters", "&Load parameters"},
            {"mnuFileSaveParameters", "&Save parameters"},
            {"mnuFileLine2", ""},
            {"mnuFileExit", "E&xit"}}},
          {"mnuParameters",
           {{"mnuParametersVonBert", "&Von Bertalanffy..."},
            {"mnuParametersLengthWeight", "&Length-weight..."},
            {"mnuParametersNaturalMortality", "&Natural mortality"},
            {"mnuParametersMaturityAndCapture", "&Maturity and capture..."},
            {"mnuParametersSeasons", "&Seasons..."},
            {"mnuParametersSRR", "S&tock-recruit relationship..."},
            {"mnuParametersFisheryDescription", "Fishery &description"},
            {"mnuParametersLine2", ""},
            {"mnuParametersClearAll", "&Clear all parameters"},
            {"mnuParametersCrossCheck", "&Cross-check parameters"}}},
          {"mnuParametersNaturalMortality",
           {{"mnuParametersNaturalMortalityFixed", "&Enter natural mortality..."},
            {"mnuParametersNaturalMortalityPauly", "&Pauly's equation..."}}},
          {"mnuEquilibrium",
           {{"mnuEqmYPRvF", "&Yield-per-recruit v F..."},
            {"mnuEqmYPRReferencePoints", "Y&ield-per-recruit reference points..."},
            {"mnuEqmLine", ""},
            {"mnuEqmYieldvF", "Yi&eld v F..."},
            {"mnuEqmYieldReferencePoints", "Yie&ld reference points..."}}},
          {"mnuTransient",
           {{"mnuTransientYearlyFishing", "&Yearly projections..."},
            {"mnuTransientSSBRefPt", "&Transient SSB reference point"}}},
          {"mnuOptions",
           {{"mnuOptionsNumSimulations", "&Number of simulations..."},
            {"mnuOptionsRandSeed", "&Random seed..."}}},
          {"mnuHelp",
           {{"mnuHelpHelp", "&Help"}, {"mnuHelpLine1", ""}, {"mnuHelpAbout", "&About Orvanta"}}},
      };
  std::vector<std::string> bar;
  for (QAction* top : Window().menuBar()->actions()) bar.push_back(top->objectName().toStdString());
  EXPECT_EQ(bar, (std::vector<std::string>{"mnuFile", "mnuParameters", "mnuEquilibrium",
                                           "mnuTransient", "mnuOptions", "mnuHelp"}));
  // Counted over every listed item: only the fixed natural mortality item starts ticked, and only
  // Help has a shortcut, F1.
  int ticked = 0, shortcuts = 0;
  for (const auto& [menuName, items] : menus) {
    auto* menu = Window().findChild<QMenu*>(QString::fromLatin1(menuName));
    ASSERT_NE(menu, nullptr) << menuName;
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(items.size())) << menuName;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const QAction* action = actions[static_cast<qsizetype>(i)];
      EXPECT_EQ(action->objectName().toStdString(), items[i].first);
      EXPECT_EQ(action->text().toStdString(), items[i].second) << items[i].first;
      EXPECT_EQ(action->isSeparator(), *items[i].second == '\0') << items[i].first;
      ticked += action->isChecked() ? 1 : 0;
      shortcuts += action->shortcut().isEmpty() ? 0 : 1;
    }
  }
  EXPECT_EQ(ticked, 1);
  EXPECT_EQ(shortcuts, 1);
  EXPECT_EQ(Item("mnuHelpHelp")->shortcut(), QKeySequence(Qt::Key_F1));
  // The calculations without a driver yet stay off; no item offers re-generating lengths.
  for (const char* calculation :
       {"mnuEqmYPRvF", "mnuEqmYieldvF", "mnuEqmYPRReferencePoints", "mnuEqmYieldReferencePoints",
        "mnuTransientYearlyFishing", "mnuTransientSSBRefPt"}) {
    EXPECT_TRUE(Item(calculation)->isEnabled()) << calculation;
  }
  // The case-insensitive search for "enerate" matches both "Generate" and "generate" in any
  // action's text.
  for (const QAction* action : Window().findChildren<QAction*>()) {
    EXPECT_FALSE(action->text().contains(QStringLiteral("enerate"), Qt::CaseInsensitive));
  }
}

TEST_F(MainWindowTest, HelpOpensTheTopicsOfTheHelpFileFromTheMenuAndFromF1) {
  Choose("mnuHelpHelp");
  // The window is activated so the F1 key press reaches it.
  Window().activateWindow();
  QApplication::setActiveWindow(&Window());
  QTest::keyClick(Window().StatusBar1, Qt::Key_F1);
  // One request comes from the menu and one from F1; both open the contents of the same help file
  // and leave the status line empty.
  ASSERT_EQ(help_.Shown().size(), 2u);
  for (const platform::HelpRequest& request : help_.Shown()) {
    EXPECT_EQ(request.helpFile, "orvanta.hlp");
    EXPECT_EQ(request.command, platform::HelpCommand::Contents);
  }
  EXPECT_EQ(Status(), "");
}

TEST_F(MainWindowTest, ResultOfShowingFormWritesTheOutcomeAndMarksOnlyAnAlteration) {
  // Code 0 reports cancelled, 1 finished, 2 altered and 3 not changed. Other codes such as 7 and
  // -1 leave the line from the case before, and only code 2 sets the flag.
  const struct {
    std::int32_t code;
    const char* status;
    bool changed;
  } cases[] = {
      {0, "Length-weight parameters... cancelled", false},
      {1, "Length-weight parameters... finished", false},
      {3, "Length-weight parameters not changed", false},
      {7, "Length-weight parameters not changed", false},  // the line before stays
      {-1, "Length-weight parameters not changed", false},
      {2, "Length-weight parameters altered", true},
  };
  for (const auto& c : cases) {
    Window().ResultOfShowingForm("Length-weight parameters", c.code);
    EXPECT_EQ(Status(), c.status) << c.code;
    EXPECT_EQ(Window().ParametersChanged(), c.changed) << c.code;
  }
}

TEST_F(MainWindowTest, TheCaptionNamesTheSpeciesAndTheFilePart) {
  // The species appears only when both species and description are set, and otherwise shows as
  // "?". The file part is the text after the last '/', the whole text without one, and empty after
  // a trailing '/'; backslashes are not separators. The suffix drops the fixed start and an
  // unknown species.
  const struct {
    const char* species;
    const char* description;
    const char* file;
    const char* caption;
    const char* suffix;
  } cases[] = {
      {nullptr, nullptr, "", "Orvanta software - Species: ?", ""},
      {"Hake", "Trawl", "", "Orvanta software - Hake", " - Hake"},
      {"Hake", "Trawl", "/stocks/hake.txt", "Orvanta software - Hake - hake.txt",
       " - Hake - hake.txt"},
      {"Hake", nullptr, "/stocks/hake.txt", "Orvanta software - Species: ? - hake.txt",
       " - hake.txt"},
      {nullptr, nullptr, "hake.txt", "Orvanta software - Species: ? - hake.txt", " - hake.txt"},
      {nullptr, nullptr, "/stocks/", "Orvanta software - Species: ? - ", " - "},
      {nullptr, nullptr, "C:\\stocks\\hake.txt",
       "Orvanta software - Species: ? - C:\\stocks\\hake.txt", " - C:\\stocks\\hake.txt"},
  };
  for (const auto& c : cases) {
    Model().Fishery()->SetNothingEntered();
    if (c.species) Model().Fishery()->Species(c.species);
    if (c.description) Model().Fishery()->Description(c.description);
    Model().ParameterFilename(c.file);
    Window().UpdateCaption();
    EXPECT_EQ(Caption(), c.caption);
    EXPECT_EQ(clsSharedSettings().CaptionSuffix(), c.suffix) << c.caption;
  }
}

TEST_F(MainWindowTest, GetCommandLineSplitsItsOwnFixedText) {
  // No argument gives the same result as 1, and 0 leaves only the first, empty element.
  EXPECT_EQ(Window().GetCommandLine(), (std::vector<std::string>{"", "MyFile"}));
  EXPECT_EQ(Window().GetCommandLine(1), (std::vector<std::string>{"", "MyFile"}));
  EXPECT_EQ(Window().GetCommandLine(0), (std::vector<std::string>{""}));
}

TEST_F(MainWindowTest, ACloseByCodeOrByTheSessionNeverAsks) {
  // The flag is set, yet closes by code, by the session or by the task manager all return false
  // and show no box.
  Window().ResultOfShowingForm("Random seed", 2);
  for (const auto mode : {frmSimpleModel::UnloadMode::Code, frmSimpleModel::UnloadMode::AppWindows,
                          frmSimpleModel::UnloadMode::TaskManager}) {
    EXPECT_FALSE(Window().QueryUnload(mode));
  }
  Window().close();
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(boxes_.Count(), 0u);
}

// A logout or a kill sends SIGTERM or SIGHUP: the window closes without the save question.
TEST_F(MainWindowTest, ATerminationSignalClosesWithoutAsking) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    auto window = std::make_unique<frmSimpleModel>();
    window->show();
    window->ResultOfShowingForm("Random seed", 2);
    // Each window's handler is installed before the signal is raised, so it ends that window from
    // outside without the save question.
    platform::OnTerminationSignal([&window] { window->EndFromOutside(); });
    ASSERT_EQ(std::raise(signal), 0);
    // Polls up to 50 times for 20 ms each, about a second, until the window hides.
    for (int i = 0; i < 50 && window->isVisible(); ++i) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_FALSE(window->isVisible()) << signal;
    EXPECT_EQ(boxes_.Count(), 0u);
  }
  // An empty handler is set at the end so later tests do not act on a stale window.
  platform::OnTerminationSignal({});
}

}  // namespace
