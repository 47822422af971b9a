/*
 * Tests the SSB reference-point input dialog, in both of its variants, through its own widgets.
 * Each test queues work with OnDialog, which acts on the form opened by the following
 * AskSSBRefPtInputs call. Meanwhile MessageBoxes records every message box shown and hands queued
 * answers to the confirmations. The table test types entries, presses OK, and compares what the
 * form stores, where the focus lands and what AskSSBRefPtInputs returns. The other tests cover the
 * ways out of the dialog, each variant's captions, layout and help, and screenshots of each
 * variant.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "main/drivers/SSBRefPtFrontEnd.h"
#include "main/window/frmSSBRefPtFrontEnd.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Locale.h"
#include "testsupport/Screenshot.h"
#include "testsupport/Seams.h"

namespace {

using testsupport::Click;
using testsupport::OnDialog;
using testsupport::TypeInto;

// Titles of the two kinds of message box the dialog shows: a refusal, and a question asked before
// a long run.
constexpr const char* kError = "Error inputting parameters";
constexpr const char* kConfirm = "Please confirm...";
const std::string kNotNumeric2 =
    "In box 2) Please enter the ratio of SSB to unexploited SSB you require";
const std::string kNotNumeric3 =
    "In box 3) Please enter the number of years over which you wish to run your simulations ";
const std::string kHigh1 = "In 1) The value was too high: Enter a value > 0 and < 1";
const std::string kLow1 = "In 1) The value was too low: Enter a value > 0 and < 1";
const std::string kYearsPositive = "In 3) The number of years must be > 0.";

// The confirmation text for a run of the given years. When the run is not confirmed, the same text
// is shown again as a refusal, as the "N = 80 not confirmed" case expects.
std::string LongRun(const char* years) {
  return std::string("You specifed a value of ") + years +
         " years. Runs of more than 75 years can take a long time to run. To continue press OK";
}

struct Box {
  std::string title;
  std::string prompt;
};

// One pass through the dialog: the entries typed, the answers queued for confirmations, the
// message boxes expected and the values the form holds after OK. A refused box stores 0 while the
// other boxes keep their values; for example, "Y = 1" stores 0.1, 0 and 20.
struct Case {
  const char* name;
  const char* x;  // nullptr keeps the box's default
  const char* y;
  const char* n;
  std::vector<int> confirmations;  // answers to "Please confirm..."
  std::vector<Box> boxes;          // shown in this order
  const char* focus;               // the box left with the focus; nullptr when OK closed the dialog
  // Values read back from the form after OK, whether or not OK closed it.
  double storedX, storedY;
  short storedN;
};

TEST(SSBRefPtFrontEnd, OkChecksEveryBoxInTurn) {
  // The English locale makes the comma no decimal separator, so "1,5" is refused as not a number.
  testsupport::DefaultLocale english("en_US");
  // Every box is checked on each OK: in "X and N refused" both refusals are shown and the focus
  // goes to the first refused box. 75 years already asks for confirmation. 32767, the largest
  // short, is the most years accepted, and 32768 is refused.
  const Case cases[] = {
      {"defaults", nullptr, nullptr, nullptr, {}, {}, nullptr, 0.1, 0.2, 20},
      {"X = 1", "1", nullptr, nullptr, {}, {{kError, kHigh1}}, "txtTargetProbability", 0, 0.2, 20},
      {"X = 0", "0", nullptr, nullptr, {}, {{kError, kLow1}}, "txtTargetProbability", 0, 0.2, 20},
      {"Y = 1",
       nullptr,
       "1",
       nullptr,
       {},
       {{kError, "In 2) The value was too high: Enter a value > 0 and < 1"}},
       "txtSSBratio",
       0.1,
       0,
       20},
      {"N = 0", nullptr, nullptr, "0", {}, {{kError, kYearsPositive}}, "txtYears", 0.1, 0.2, 0},
      {"N = -5", nullptr, nullptr, "-5", {}, {{kError, kYearsPositive}}, "txtYears", 0.1, 0.2, 0},
      {"N = 20.5",
       nullptr,
       nullptr,
       "20.5",
       {},
       {{kError, "Number of years must be an integer"}},
       "txtYears",
       0.1,
       0.2,
       0},
      {"N = 75 confirmed",
       "0.05",
       "0.3",
       "75",
       {1},
       {{kConfirm, LongRun("75")}},
       nullptr,
       0.05,
       0.3,
       75},
      {"N = 80 not confirmed",
       nullptr,
       nullptr,
       "80",
       {2},
       {{kConfirm, LongRun("80")}, {kError, LongRun("80")}},
       "txtYears",
       0.1,
       0.2,
       0},
      {"N = 32767 confirmed",
       nullptr,
       nullptr,
       "32767",
       {1},
       {{kConfirm, LongRun("32767")}},
       nullptr,
       0.1,
       0.2,
       32767},
      {"N = 32768",
       nullptr,
       nullptr,
       "32768",
       {},
       {{kError, "In 3) The number of years must be <= 32767."}},
       "txtYears",
       0.1,
       0.2,
       0},
      {"empty Y", nullptr, "", nullptr, {}, {{kError, kNotNumeric2}}, "txtSSBratio", 0.1, 0, 20},
      {"1,5 is not a number here",
       nullptr,
       nullptr,
       "1,5",
       {},
       {{kError, kNotNumeric3}},
       "txtYears",
       0.1,
       0.2,
       0},
      {"X and N refused",
       "abc",
       nullptr,
       "0",
       {},
       {{kError,
         "In box 1) Please enter a (target) probability at which the SSB will fall below the "
         "specified proportion of unexploited SSB"},
        {kError, kYearsPositive}},
       "txtTargetProbability",
       0,
       0.2,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::MessageBoxes boxes;
    // Queued answers go to the confirmations in order; in these cases 1 accepts the long run and 2
    // refuses it.
    for (int answer : c.confirmations) boxes.Answer(answer);
    OnDialog<frmSSBRefPtFrontEnd>([&](frmSSBRefPtFrontEnd& form) {
      if (c.x) TypeInto(form, "txtTargetProbability", c.x);
      if (c.y) TypeInto(form, "txtSSBratio", c.y);
      if (c.n) TypeInto(form, "txtYears", c.n);
      Click(form, "cmdOK");
      EXPECT_EQ(form.SSBRefTargetProb(), c.storedX);
      EXPECT_EQ(form.SSBRefSSBRatio(), c.storedY);
      EXPECT_EQ(form.SSBRefYears(), c.storedN);
      // Where OK closed the dialog there is no open form left to check.
      if (!c.focus) return;
      EXPECT_TRUE(form.isVisible());
      EXPECT_FALSE(form.Continue());
      // The refused box holds the focus with nothing selected. Cancel then closes the dialog so
      // that AskSSBRefPtInputs can return.
      ASSERT_NE(form.focusWidget(), nullptr);
      EXPECT_EQ(form.focusWidget()->objectName().toStdString(), c.focus);
      EXPECT_FALSE(static_cast<QLineEdit*>(form.focusWidget())->hasSelectedText());
      Click(form, "cmdCancel");
    });
    const std::optional<SSBRefPtInputs> inputs = AskSSBRefPtInputs();
    ASSERT_EQ(boxes.Count(), c.boxes.size());
    for (std::size_t i = 0; i < c.boxes.size(); ++i) {
      EXPECT_EQ(boxes.Shown()[i].title, c.boxes[i].title) << i;
      EXPECT_EQ(boxes.Shown()[i].prompt, c.boxes[i].prompt) << i;
      // Confirmation boxes carry button set 1 and refusals carry 0.
      EXPECT_EQ(boxes.Shown()[i].buttons, c.boxes[i].title == kConfirm ? 1 : 0) << i;
    }
    // Only a dialog closed by OK yields inputs, and they equal what the form stored.
    ASSERT_EQ(inputs.has_value(), c.focus == nullptr);
    if (!inputs) continue;
    EXPECT_EQ(inputs->SSBRefTargetProb, c.storedX);
    EXPECT_EQ(inputs->SSBRefSSBRatio, c.storedY);
    EXPECT_EQ(inputs->SSBRefYears, c.storedN);
  }
}

// Cancel, the close box and Escape each leave without inputs; Return acts as OK and returns the
// default entries.
TEST(SSBRefPtFrontEnd, EveryWayOutButOkIsCancelled) {
  for (auto how :
       {testsupport::Leave::Cancel, testsupport::Leave::CloseBox, testsupport::Leave::Escape}) {
    OnDialog<frmSSBRefPtFrontEnd>([how](frmSSBRefPtFrontEnd& form) {
      testsupport::LeaveWithout(form, how);
      EXPECT_FALSE(form.Continue());
    });
    EXPECT_FALSE(AskSSBRefPtInputs().has_value());
  }
  // Enter is OK.
  OnDialog<frmSSBRefPtFrontEnd>(
      [](frmSSBRefPtFrontEnd& form) { QTest::keyClick(&form, Qt::Key_Return); });
  EXPECT_TRUE(AskSSBRefPtInputs().has_value());
}

// Builds each variant directly and checks its object name, caption, labels, default entries,
// button texts, box positions and the help context its Help button asks for.
TEST(SSBRefPtFrontEnd, CaptionLabelsAndTheWarnTwin) {
  struct Twin {
    frmSSBRefPtFrontEnd::Variant variant;
    const char* name;
    const char* rows[3];
    int boxLeft;
    long help;
  };
  const Twin twins[] = {
      {frmSSBRefPtFrontEnd::Variant::FrontEnd,
       "frmSSBRefPtFrontEnd",
       {"1)  Target probability (X) = ", "2)          SSB/SSB0  (Y) = ",
        "3)   Number of years (N) ="},
       2280 / 15,
       11266},
      {frmSSBRefPtFrontEnd::Variant::Warn,
       "frmSSBWarn",
       {"Target probability (X)  = ", "SSB/SSB0  (Y) = ", "Number of years (N) ="},
       2040 / 15,
       10102},
  };
  testsupport::DefaultLocale english("en_US");
  for (const Twin& c : twins) {
    testsupport::HelpRequests help;
    frmSSBRefPtFrontEnd form(nullptr, c.variant);
    EXPECT_EQ(form.objectName().toStdString(), c.name);
    EXPECT_EQ(form.windowTitle().toStdString(), "Transient SSB Reference Point ");
    EXPECT_EQ(form.Label1->text().toStdString(),
              "Estimate the fishing mortality rate (F) required to give a probability X of "
              "reducing the SSB to below a proportion Y of its unexploited level at least once in "
              "N years.");
    EXPECT_EQ(form.Label3->text().toStdString(), "Please enter X, Y and N below.");
    EXPECT_EQ(form.Label2->text().toStdString(), c.rows[0]);
    EXPECT_EQ(form.Label4->text().toStdString(), c.rows[1]);
    EXPECT_EQ(form.Label5->text().toStdString(), c.rows[2]);
    // The boxes stand at their place or further right when the labels' font needs it.
    for (const QLineEdit* box : {form.txtTargetProbability, form.txtSSBratio, form.txtYears}) {
      EXPECT_GE(box->x(), c.boxLeft);
      EXPECT_LT(form.Label2->geometry().right(), box->x());
    }
    EXPECT_EQ(form.txtTargetProbability->text(), "0.1");
    EXPECT_EQ(form.txtSSBratio->text(), "0.2");
    EXPECT_EQ(form.txtYears->text(), "20");
    EXPECT_EQ(form.cmdOK->text(), "&OK");
    EXPECT_EQ(form.cmdCancel->text(), "&Cancel");
    // Before OK the form holds no years, though the box shows 20, because values are stored only
    // by OK.
    EXPECT_FALSE(form.Continue());
    EXPECT_EQ(form.SSBRefYears(), 0);
    // The Help button makes exactly one help request, using the variant's own context.
    Click(form, "cmdHelp");
    ASSERT_EQ(help.Shown().size(), 1u);
    EXPECT_EQ(help.Shown()[0].helpFile, "orvanta.hlp");
    EXPECT_EQ(help.Shown()[0].context, c.help);
  }
}

// Saves each variant's picture before and after a refused OK into the screenshot folder, which is
// created first if missing.
TEST(SSBRefPtFrontEnd, Screenshots) {
  const QString folder = QStringLiteral(ORVANTA_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  for (auto variant :
       {frmSSBRefPtFrontEnd::Variant::FrontEnd, frmSSBRefPtFrontEnd::Variant::Warn}) {
    testsupport::MessageBoxes boxes;
    boxes.Answer(1);  // the refusal of box 1
    boxes.Answer(1);  // 32767 years confirmed
    frmSSBRefPtFrontEnd form(nullptr, variant);
    form.show();
    const QString name = form.objectName();
    EXPECT_TRUE(testsupport::Grab(form).save(folder + "/" + name + ".png"));
    // The comma entry is refused in box 1 and 32767 years asks for confirmation. That makes two
    // boxes, and the refusal keeps the form open for the second picture.
    TypeInto(form, "txtTargetProbability", "1,5");
    TypeInto(form, "txtYears", "32767");
    Click(form, "cmdOK");
    EXPECT_EQ(boxes.Count(), 2u);
    EXPECT_TRUE(testsupport::Grab(form).save(folder + "/" + name + "Refused.png"));
  }
}

}  // namespace
