#include <QDir>
#include <QFileInfo>
#include <string>
#include <vector>

#include "equilibrium/clsFishery.h"
#include "fishing/frmTransient.h"
#include "main/drivers/SSBRefPtText.h"
#include "main/window/tests/MainWindowSupport.h"
#include "parameters/clsRandSeed.h"
#include "results/ResultWindows.h"
#include "results/clsNumSimulations.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Locale.h"

namespace {

using mainwindow::MainWindowTest;

// The example parameter file as the build puts it beside the program.
std::string Example() {
  return QDir(QStringLiteral(ORVANTA_INSTALLED_EXAMPLES_DIR))
      .filePath(QStringLiteral("example-parameters.txt"))
      .toStdString();
}

// The example is the model's default parameter set with a fishery description, as File > Save
// writes it: the file changes when the defaults or the file format do.
TEST_F(MainWindowTest, TheExampleFileIsTheDefaultSetAsFileSaveWritesIt) {
  const std::string example = testsupport::ReadAll(Example());
  ASSERT_FALSE(example.empty()) << Example();
  Model().DefaultParameters();
  Model().Fishery()->Species("Example");
  Model().Fishery()->Description("Default parameter set");
  Model().RandSeed()->CurrentSeed(100);  // the session's seed otherwise
  const std::string saved = dir_.File("saved.txt");
  files_.Choose(saved);
  Choose("mnuFileSaveParameters");
  EXPECT_EQ(Status(), "Parameters saved");
  EXPECT_EQ(testsupport::ReadAll(saved), example);
}

// The help's first page tells a new user how to begin, and names the example where it lies.
TEST(ExampleFile, TheContentsPageSaysHowToBegin) {
  const std::string contents =
      testsupport::ReadAll(std::string(ORVANTA_INSTALLED_HELP_DIR) + "/orvanta/index.html");
  EXPECT_NE(contents.find("starts with no parameters"), std::string::npos);
  EXPECT_EQ(contents.find("starts with an example"), std::string::npos);
  EXPECT_NE(contents.find("<code>examples/example-parameters.txt</code>"), std::string::npos);
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(Example())));
}

// The page of the transient SSB answer shows F as the answer writes it, in either decimal format.
TEST(ExampleFile, TheTransientSSBAnswerPageWritesFAsTheAnswerDoes) {
  const std::string page =
      testsupport::ReadAll(std::string(ORVANTA_INSTALLED_HELP_DIR) + "/orvanta/11267.html");
  std::string english, german;
  {
    testsupport::DefaultLocale locale("en_US");
    english = drivers::SSBRefPtFText(0.090);
  }
  {
    testsupport::DefaultLocale locale("de_DE");
    german = drivers::SSBRefPtFText(0.090);
  }
  EXPECT_NE(page.find("an F of 0.090 reads <code>" + english + "</code>"), std::string::npos);
  EXPECT_NE(page.find("<code>" + german + "</code> where the\ndecimal separator is a comma"),
            std::string::npos);
}

// A new user loads the example and can run every calculation from it as it stands: each passes its
// cross-check (no warning window) and reaches its result window.
TEST_F(MainWindowTest, TheExampleFileLoadsCompleteAndRunsEveryCalculation) {
  files_.Choose(Example());
  Choose("mnuFileLoadParameters");
  EXPECT_EQ(Status(), "Parameters loaded");
  EXPECT_TRUE(Model().AllPropertiesEntered());
  EXPECT_EQ(Caption(), "Orvanta software - Example - example-parameters.txt");

  // Few simulations keep the runs short; everything else is the file's.
  Model().NumSimulations()->Value(3);
  resultwindows::Openers saved = resultwindows::Windows();
  std::vector<std::string> opened;
  resultwindows::Windows().YPRvF = [&](const auto&) { return opened.push_back("YPRvF"), true; };
  resultwindows::Windows().YieldvF = [&](const auto&) { return opened.push_back("YieldvF"), true; };
  resultwindows::Windows().YPRResults = [&](const auto&) {
    return opened.push_back("YPRResults"), true;
  };
  resultwindows::Windows().YieldResults = [&](const auto&) {
    return opened.push_back("YieldResults"), true;
  };
  resultwindows::Windows().Transient = [&](const auto&) {
    return opened.push_back("Transient"), true;
  };
  resultwindows::Windows().TransientSSB = [&](const std::string& result) {
    opened.push_back(result.rfind("A Fishing Mortality Rate of ", 0) == 0 ? "TransientSSB"
                                                                          : result);
  };
  const auto ok = [](QDialog& dialog) { testsupport::Click(dialog, "cmdOK"); };
  for (const char* item : {"mnuEqmYPRvF", "mnuEqmYieldvF", "mnuEqmYPRReferencePoints",
                           "mnuEqmYieldReferencePoints", "mnuTransientSSBRefPt"}) {
    testsupport::OnNextDialog(ok);
    Choose(item);
  }
  testsupport::OnDialog<frmTransient>([](frmTransient& f) {
    f.mblnOK = true;
    f.accept();
  });
  Choose("mnuTransientYearlyFishing");
  resultwindows::Windows() = saved;
  EXPECT_EQ(opened, (std::vector<std::string>{"YPRvF", "YieldvF", "YPRResults", "YieldResults",
                                              "TransientSSB", "Transient"}));
  EXPECT_EQ(boxes_.Count(), 0u);
}

}  // namespace
