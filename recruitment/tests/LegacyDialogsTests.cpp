/*
 * Checks the three older entry dialogs for Beverton-Holt d, Ricker and constant recruitment. The
 * tests cover which typed values OK accepts and the exact message each refusal shows. They also
 * check what each relationship's Show returns and stores after OK, the Enter key, the close box or
 * Escape.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "recruitment/clsBevHoltd.h"
#include "recruitment/clsConstant.h"
#include "recruitment/clsRicker.h"
#include "recruitment/frmBevHoltdInput.h"
#include "recruitment/frmConstantInput.h"
#include "recruitment/frmRickerInput.h"
#include "recruitment/tests/SRRTestSupport.h"
#include "testsupport/DialogDriver.h"

namespace {

using testsupport::Click;
using testsupport::OnDialog;
using testsupport::TypeInto;

class LegacyDialogs : public srrtest::Logged {
 protected:
  testsupport::MessageBoxes boxes_;
};

// OK checks the boxes in order and shows only the first problem, so a bad d hides a bad R0. Empty
// or non-numeric text counts as bad.
TEST_F(LegacyDialogs, EachBoxAcceptsItsRangeAndOkStopsAtTheFirstProblem) {
  const std::string d = "'d' must be a real number such that 0 <= d < 1";
  const std::string bmaxr = "BMaxR must be a number such that: \r0 < BMaxR <= 1";
  const struct {
    const char* first;
    const char* second;
    std::string message;  // empty: accepted
  } bevHoltd[] = {{"0", "1", ""},
                  {"0.999", "5", ""},
                  {"1", "5", d},
                  {"-0.1", "5", d},
                  {"word", "x", d},
                  {"", "5", d},
                  {"0.5", "0", "'R0' must be a real number greater than 0"}},
    ricker[] = {{"1", "1", ""},
                {"0", "0", "R0 must be a number greater than zero"},
                {"-1", "0.5", "R0 must be a number greater than zero"},
                {"5", "0", bmaxr},
                {"5", "1.0001", bmaxr}};
  for (const auto& c : bevHoltd) {
    frmBevHoltdInput f;
    TypeInto(f, "txtBevHoltd", c.first);
    TypeInto(f, "txtR0", c.second);
    const std::size_t before = boxes_.Count();
    Click(f, "cmdOK");
    EXPECT_EQ(f.mblnOK, c.message.empty()) << c.first << " " << c.second;
    if (!c.message.empty()) {
      ASSERT_EQ(boxes_.Count(), before + 1);
      EXPECT_EQ(boxes_.Last().prompt, c.message);
    }
  }
  for (const auto& c : ricker) {
    frmRickerInput f;
    TypeInto(f, "txtR0", c.first);
    TypeInto(f, "txtBMaxR", c.second);
    const std::size_t before = boxes_.Count();
    Click(f, "cmdOK");
    EXPECT_EQ(f.mblnOK, c.message.empty()) << c.first << " " << c.second;
    if (!c.message.empty()) {
      ASSERT_EQ(boxes_.Count(), before + 1);
      EXPECT_EQ(boxes_.Last().prompt, c.message);
    }
  }
  // For the constant dialog IsR0Valid accepts 0 and refuses negatives with a message of its own.
  for (const char* r0 : {"0", "-1"}) {
    frmConstantInput f;
    TypeInto(f, "txtR0", r0);
    EXPECT_EQ(f.IsR0Valid(), std::string(r0) == "0") << r0;
  }
  EXPECT_EQ(boxes_.Last().prompt, "'R0' must be a real number >= 0");
}

// Show fills the boxes from stored values, leaving them empty when nothing is stored. It returns 2
// after storing a change, 3 after OK with nothing changed, and 0 when the dialog is left without
// OK.
TEST_F(LegacyDialogs, ShowFillsTheEnteredValuesAndReportsItsOutcome) {
  clsBevHoltd bh;
  OnDialog<frmBevHoltdInput>([](frmBevHoltdInput& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Beverton & Holt 'd' stock-recruit relationship");
    EXPECT_EQ(f.txtBevHoltd->text().toStdString(), "");
    TypeInto(f, "txtBevHoltd", "0.25");
    TypeInto(f, "txtR0", "1000");
    QTest::keyClick(f.txtR0, Qt::Key_Return);  // Enter acts as OK
  });
  EXPECT_EQ(bh.Show(), 2);
  EXPECT_EQ(bh.d(), 0.25);
  EXPECT_EQ(bh.R0(), 1000);

  clsRicker ricker;
  ricker.R0(1.0 / 3);  // more digits than the box shows
  ricker.BMaxR(0.4);
  OnDialog<frmRickerInput>([](frmRickerInput& f) {
    EXPECT_EQ(f.txtBMaxR->text().toStdString(), "0.4");
    Click(f, "cmdOK");
  });
  // The rounded text in the R0 box counts as unchanged, so the full 1/3 is kept.
  EXPECT_EQ(ricker.Show(), 3);
  EXPECT_EQ(ricker.R0(), 1.0 / 3);
  OnDialog<frmRickerInput>([](frmRickerInput& f) {
    TypeInto(f, "txtBMaxR", "0.6");
    testsupport::LeaveWithout(f, testsupport::Leave::CloseBox);
    EXPECT_TRUE(f.isHidden());
  });
  EXPECT_EQ(ricker.Show(), 0);
  EXPECT_EQ(ricker.BMaxR(), 0.4);

  clsConstant constant;
  OnDialog<frmConstantInput>([](frmConstantInput& f) {
    TypeInto(f, "txtR0", "0");
    testsupport::LeaveWithout(f, testsupport::Leave::Escape);
  });
  // Leaving with Escape stores no R0, so the relationship stays incomplete.
  EXPECT_EQ(constant.Show(), 0);
  EXPECT_FALSE(constant.AllPropertiesEntered());
}

}  // namespace
