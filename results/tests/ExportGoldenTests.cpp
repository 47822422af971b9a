#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "parameters/CsvFile.h"
#include "results/tests/FCurveTestSupport.h"
#include "results/tests/ResultsTestSupport.h"
#include "results/tests/TransientTestSupport.h"

namespace {

using namespace resultstests;

// The raw-data exports of the yield windows, byte for byte: their headings, the order of their
// blocks and columns and every digit are what a user's scripts read.
class ExportGolden : public ::testing::Test {
 protected:
  // The window's export of its display shown, against the golden file of that name.
  template <class Form>
  void ExpectGolden(Form& form, const std::string& name) {
    const std::string path = dir_.File(name);
    files_.Choose(path);
    form.cmdSaveData->click();
    ExpectSame(path, name);
  }

  static void ExpectSame(const std::string& path, const std::string& name) {
    const std::string golden = testsupport::ReadAll(std::string(KESTOVA_GOLDEN_DIR) + "/" + name);
    ASSERT_FALSE(golden.empty()) << name;
    EXPECT_EQ(testsupport::ReadAll(path), golden) << name;
  }

  testsupport::DriveC drive_;
  testsupport::TempDir dir_;
  testsupport::MessageBoxes boxes_;
  testsupport::FileDialogs files_;
};

// Values that need every digit, distinct for each simulation, quantity and level.
double Absolute(long s, int q, long level) {
  return 1000.0 * q + 10.0 * static_cast<double>(s) + static_cast<double>(level) + 1.0 / 3;
}
double Relative(long s, int q, long level) { return Absolute(s, q, level) / 7000; }

TEST_F(ExportGolden, YieldVersusFFilesHoldTheirGoldenBytes) {
  FCurveRun run(true, 2, 3, 0.1, 0.2, Absolute, Relative);
  auto form = run.Form();
  ExpectGolden(*form, "YieldvF-absolute.csv");
  form->optFractionUnexploited->setChecked(true);
  ExpectGolden(*form, "YieldvF-relative.csv");
  EXPECT_EQ(boxes_.Count(), 0u);
}

TEST_F(ExportGolden, YearlyFilesHoldTheirGoldenBytes) {
  TransientRun run(2, 2, Absolute, Relative,
                   [](long y) { return 0.1 + 0.2 * static_cast<double>(y); });
  auto form = run.Form();
  ExpectGolden(*form, "Yearly-absolute.csv");
  form->optFractionUnexploited->setChecked(true);
  ExpectGolden(*form, "Yearly-relative.csv");

  // One quantity alone, the fishable biomass of the relative file.
  const std::string path = dir_.File("Yearly-one-variable.csv");
  {
    csv::CsvFile one(path);
    form->SaveOneVariablevYear("4", 3, one, form->YieldZeroFileNum());
    one.Commit();
  }
  ExpectSame(path, "Yearly-one-variable.csv");
  EXPECT_EQ(boxes_.Count(), 0u);
}

}  // namespace
