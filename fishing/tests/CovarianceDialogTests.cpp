/*
 * Drives frmCovarGrowth through clsCovarGrowth::Show. The script given to OnDialog acts on the
 * dialog that the next Show opens. In these tests Show returns 2 after OK with new values, 3 after
 * OK that changed nothing, and 0 after leaving without OK. Error boxes are captured by
 * MessageBoxes, so the tests can check each refusal's text and the box that gets focus.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <array>

#include "fishing/clsCovarGrowth.h"
#include "fishing/frmCovarGrowth.h"
#include "fishing/tests/FishingTestSupport.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Screenshot.h"

namespace {

using testsupport::Click;
using testsupport::OnDialog;
using testsupport::TypeInto;

// The boxes are numbered 1 to 9 row by row, so 1, 2, 3, 5, 6 and 9 are the diagonal and above. The
// other boxes mirror them and cannot be edited.
void TypeAll(frmCovarGrowth& f, const char* means[3], const char* editable[6]) {
  for (int i = 1; i <= 3; ++i) {
    TypeInto(f, ("txtMeanGPars" + std::to_string(i)).c_str(), means[i - 1]);
  }
  const int boxes[] = {1, 2, 3, 5, 6, 9};
  for (int j = 0; j < 6; ++j) {
    TypeInto(f, ("txtCovarGrowth" + std::to_string(boxes[j])).c_str(), editable[j]);
  }
}

class CovarianceDialog : public ::testing::Test {
 protected:
  fishingtest::Files files_;
  testsupport::MessageBoxes boxes_;
  clsCovarGrowth covar_;
};

TEST_F(CovarianceDialog, MirrorsTheUpperTriangleAndStoresASymmetricMatrix) {
  // The two mirrors hold different values, and the disabled box 4 shows the (2,1) value, 5.
  covar_.CovarGrowth(1, 2, 7);
  covar_.CovarGrowth(2, 1, 5);
  OnDialog<frmCovarGrowth>([](frmCovarGrowth& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Von Bertalanffy covariance parameters");
    EXPECT_EQ(f.txtCovarGrowth(4)->text().toStdString(), "5");
    EXPECT_FALSE(f.txtCovarGrowth(4)->isEnabled());
    const char* means[] = {"4.5", "-1.5", "3"};
    const char* matrix[] = {"0.04", "0.03", "0.04", "0.09", "-0.09", "1"};
    TypeAll(f, means, matrix);
    // Typing into box 6 copies the value into box 8, and box 3 is copied into box 7.
    EXPECT_EQ(f.txtCovarGrowth(8)->text().toStdString(), "-0.09");
    EXPECT_EQ(f.txtCovarGrowth(7)->text().toStdString(), "0.04");
    Click(f, "cmdOK");
  });
  EXPECT_EQ(covar_.Show(), 2);
  EXPECT_EQ(covar_.CovarGrowth(1, 2), 0.03);
  EXPECT_EQ(covar_.CovarGrowth(2, 3), -0.09);
  EXPECT_TRUE(covar_.FactorCurrent());

  // OK with nothing typed changes nothing, so Show gives 3.
  OnDialog<frmCovarGrowth>([](frmCovarGrowth& f) { Click(f, "cmdOK"); });
  EXPECT_EQ(covar_.Show(), 3);
  // Each way out without OK gives 0 and drops the typed 9.
  for (auto how :
       {testsupport::Leave::Cancel, testsupport::Leave::CloseBox, testsupport::Leave::Escape}) {
    OnDialog<frmCovarGrowth>([how](frmCovarGrowth& f) {
      TypeInto(f, "txtMeanGPars1", "9");
      testsupport::LeaveWithout(f, how);
    });
    EXPECT_EQ(covar_.Show(), 0);
    EXPECT_EQ(covar_.MeanGPars(1), 4.5);
  }
}

TEST_F(CovarianceDialog, OkNamesTheFirstBoxWithoutANumber) {
  OnDialog<frmCovarGrowth>([this](frmCovarGrowth& f) {
    Click(f, "cmdOK");
    ASSERT_EQ(boxes_.Count(), 1u);
    EXPECT_EQ(boxes_.Last().prompt, "Must be a valid number");
    EXPECT_TRUE(f.txtMeanGPars(1)->hasFocus());
    const char* means[] = {"1", "2", "3"};
    // The number check looks at each box on its own, so -3 passes it. The empty fifth entry, box
    // 6, is the one that is named.
    const char* matrix[] = {"-3", "0", "0", "1", "", "1"};  // a negative variance passes here
    TypeAll(f, means, matrix);
    Click(f, "cmdOK");
    ASSERT_EQ(boxes_.Count(), 2u);
    EXPECT_TRUE(f.txtCovarGrowth(6)->hasFocus());
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(covar_.Show(), 0);
}

TEST_F(CovarianceDialog, OkRefusesAMatrixThatIsNotPositiveDefiniteAndSaysWhy) {
  OnDialog<frmCovarGrowth>([this](frmCovarGrowth& f) {
    const char* means[] = {"1", "2", "3"};
    const struct {
      std::array<const char*, 6> matrix;
      const char* why;
    } refused[] = {
        {{"-3", "0", "0", "1", "0", "1"}, "Variances must be greater than 0"},
        {{"1", "0", "2", "1", "0", "1"}, "Correlations must lie between -1 and 1"},
        {{"1", "0.9", "0.9", "1", "-0.9", "1"}, "Covariance matrix is not positive definite"},
    };
    // Each refused matrix adds exactly one box. The dialog stays open with mblnOK false, so the
    // next matrix can be typed in.
    std::size_t shown = 0;
    for (const auto& c : refused) {
      std::array<const char*, 6> matrix = c.matrix;
      TypeAll(f, means, matrix.data());
      Click(f, "cmdOK");
      ASSERT_EQ(boxes_.Count(), ++shown) << c.why;
      EXPECT_EQ(boxes_.Last().prompt, c.why);
      EXPECT_EQ(boxes_.Last().title, "Input entry error");
      EXPECT_TRUE(f.isVisible()) << c.why;
      EXPECT_FALSE(f.mblnOK) << c.why;
    }
    // This matrix has correlation 0.5 between A and B and none elsewhere, which is positive
    // definite, so OK closes the dialog without a box.
    const char* valid[] = {"1", "0.5", "0", "1", "0", "1"};
    TypeAll(f, means, valid);
    Click(f, "cmdOK");
    EXPECT_EQ(boxes_.Count(), shown);
  });
  EXPECT_EQ(covar_.Show(), 2);
  EXPECT_TRUE(covar_.FactorCurrent());
}

TEST_F(CovarianceDialog, RendersToPng) {
  const QString folder = QStringLiteral(TOLVANE_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  OnDialog<frmCovarGrowth>([&](frmCovarGrowth& f) {
    testsupport::Grab(f).save(folder + QStringLiteral("/frmCovarGrowthEmpty.png"));
    const char* means[] = {"4.49980967033027", "-1.6094379124341", "3.25"};
    const char* matrix[] = {"0.04", "0.03", "0.04", "0.09", "-0.09", "1"};
    TypeAll(f, means, matrix);
    testsupport::Grab(f).save(folder + QStringLiteral("/frmCovarGrowth.png"));
    Click(f, "cmdCancel");
  });
  // The first dialog was cancelled, so this Show only runs the screenshot script.
  covar_.Show();

  // Values the dialog is given, with 15 significant digits, read whole from their first digit.
  covar_.MeanGPars(1, 4.49980967033027);
  covar_.MeanGPars(2, -1.6094379124341);
  covar_.CovarGrowth(1, 1, -1.23456789012345e-05);
  covar_.CovarGrowth(2, 1, 0.000987654321098765);
  OnDialog<frmCovarGrowth>([&](frmCovarGrowth& f) {
    EXPECT_EQ(f.txtMeanGPars(1)->text().toStdString(), "4.49980967033027");
    // Negative and very small values are among these, so the whole-number check also covers a sign
    // and an exponent.
    for (QLineEdit* box : {f.txtMeanGPars(1), f.txtMeanGPars(2), f.txtCovarGrowth(1),
                           f.txtCovarGrowth(2), f.txtCovarGrowth(4)}) {
      fishingtest::ExpectWholeNumberShown(*box);
    }
    f.grab().toImage().save(folder + QStringLiteral("/frmCovarGrowth-given.png"));
    Click(f, "cmdCancel");
  });
  covar_.Show();
}

}  // namespace
