/*
 * Exercises the dialog that edits an uncertain value, with mean, CV or SD and range boxes, three
 * distribution options and one preview graph per option, and the value class whose Show fills that
 * dialog and stores what was accepted. Direct tests build the form, fill it the way its owner does
 * through Fill, and read the message boxes and graph data that the test seams record. Show tests
 * go through ShowWith, which hooks the next dialog so that a responder can act while it is open.
 * Those tests pin Show's results: 0 when cancelled or closed, 1 for a read-only value, 2 when
 * something stored changes and 3 when OK leaves everything as it was.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "errors/ErrorLogging.h"
#include "errors/RaisedError.h"
#include "parameters/clsDualval.h"
#include "parameters/frmDualval.h"
#include "platform/GraphControl.h"
#include "platform/GraphPalette.h"
#include "platform/Help.h"
#include "platform/Modal.h"
#include "platform/Numbers.h"
#include "platform/clsSharedSettings.h"
#include "testsupport/Locale.h"
#include "testsupport/Screenshot.h"
#include "testsupport/Seams.h"

namespace {

// Preview heights are floats scaled so that the peak is 1. The expected heights, such as exp(-4.5)
// ≈ 0.011 three SDs out, are computed in float too, so equality needs this margin.
constexpr float kDensityTolerance = 1e-4F;

// Brace tables below fill the fields in this order: type, mean, CV, range, lower, upper, t0. A
// case like {uncDTNormal, "0", "0.2", "", {}, {}, true} must therefore spell out the skipped
// fields. The defaults make the "nothing handed in" case.
struct Inputs {
  DistributionTypeEnum type = uncDTNormal;
  const char* mean = "";
  const char* cv = "";
  const char* range = "";
  std::optional<double> lower = std::nullopt;
  std::optional<double> upper = std::nullopt;
  // When set, the spread box is read as an SD rather than a CV and the lognormal option is
  // disabled, as the T0 tests below show.
  bool t0 = false;
};

// Fills the dialog as its owner does: mode, choice, boxes, then limits.
void Fill(frmDualval& form, const Inputs& in) {
  // T0 and FormLoadStuff come first because FormLoadStuff forgets any limits, as
  // IsValidChecksOnlyTheLimitsHandedIn shows. The limits are therefore set last. Reusing a form
  // with Fill clears the limits of the earlier fill.
  form.T0(in.t0);
  form.FormLoadStuff();
  form.txtMean->setText(QString::fromLatin1(in.mean));
  form.DistributionType(in.type);
  form.txtCV->setText(QString::fromLatin1(in.cv));
  form.txtRange->setText(QString::fromLatin1(in.range));
  // Only the limits a case hands in are set, so a nullopt leaves that side unbounded.
  if (in.lower) form.LowerLimit(*in.lower);
  if (in.upper) form.UpperLimit(*in.upper);
}

// The order follows the option indices: 0 is normal, 1 is lognormal and 2 is uniform.
std::vector<platform::GraphControl*> Graphs(frmDualval& form) {
  return {form.gphNormal, form.gphLognormal, form.gphUniform};
}

// The one graph that shows, or none.
platform::GraphControl* ShownGraph(frmDualval& form) {
  // EXPECT rather than ASSERT because gtest's ASSERT macros return void and cannot sit in a
  // function that returns a pointer. If two graphs show, the failure is recorded and the last
  // visible one is returned.
  platform::GraphControl* shown = nullptr;
  for (platform::GraphControl* graph : Graphs(form)) {
    if (graph->Visible()) {
      EXPECT_EQ(shown, nullptr) << "more than one preview shows";
      shown = graph;
    }
  }
  return shown;
}

// The seams live as long as each test. Through boxes_, the tests count the message boxes raised
// and read the last prompt and title.
class DualvalDialog : public ::testing::Test {
 protected:
  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
};

// Shows the value's dialog with the responder and returns Show's result.
short ShowWith(clsDualval& value, const std::function<void(frmDualval&)>& respond,
               const std::string& addToCaption = "") {
  // The flag proves Show really opened a dialog; without it, a Show that returned early would pass
  // silently. The ASSERT inside the hook returns only from the lambda, so respond never runs on a
  // dialog of another class. Every responder in this file ends by closing the dialog with OK,
  // Cancel, Escape or close.
  bool shown = false;
  testsupport::OnNextDialog([&](QDialog& dialog) {
    shown = true;
    auto* form = qobject_cast<frmDualval*>(&dialog);
    ASSERT_NE(form, nullptr);
    respond(*form);
  });
  const short result = value.Show(addToCaption);
  EXPECT_TRUE(shown);
  return result;
}

clsDualval UncertainNormal() {
  // Mean 10 with CV 0.2 gives an SD of 2, so the normal preview starts at 10 − 3·2 = 4. The limits
  // 0 and 100 make OK refuse a mean of 100, because the bounds are strict.
  clsDualval value;
  value.Name("Linfinity");
  value.UseUncertain(true);
  value.Mean(10);
  value.DistributionType(uncDTNormal);
  value.CV(0.2);
  value.LowerLimit(0);
  value.UpperLimit(100);
  return value;
}

// Each case fills a fresh form and expects either no message or exactly this prompt, with the
// focus on the named box.
struct ValidationCase {
  const char* name;
  Inputs inputs;
  const char* message;  // empty: the inputs are valid
  const char* box;      // where the focus goes with the message
};

// Prompts use "\r" as their line break and are compared word for word, the lognormal wording
// included. Uniform cases treat range as the full width: for mean 5 and range 4 the bottom is 3. A
// lower limit of 4 therefore allows a range of at most 2·(5 − 4) = 2, and an upper limit of 6.5 at
// most 2·(6.5 − 5) = 3. When both limits fail, the lower one is reported. For lognormal mean 1 and
// CV 0.5, the mode 1/1.25^1.5 ≈ 0.72 lies below the limit 0.9. Solving (1 + CV²)^1.5 = 1/0.9 gives
// CV ≈ 0.27, which matches the prompt. Boxes hidden for the chosen type are not checked, as the
// "garbage" range and the "abc" CV show.
const ValidationCase kValidationCases[] = {
    {"NothingHandedIn", {}, "Mean must be a number", "txtMean"},
    {"NormalMeanZero",
     {uncDTNormal, "0", "0.2"},
     "Mean cannot be 0 because CV will be undefined.\rUse uniform distribution.",
     "txtMean"},
    {"NormalMeanZeroInT0Mode", {uncDTNormal, "0", "0.2", "", {}, {}, true}, "", ""},
    {"NormalMeanOutsideBothLimits",
     {uncDTNormal, "100", "0.2", "", 0.0, 100.0},
     "Allowed values: 0 < Mean < 100",
     "txtMean"},
    {"NormalMeanAtLowerLimit",
     {uncDTNormal, "-2.5", "0.2", "", -2.5},
     "Mean must be greater than -2.5",
     "txtMean"},
    {"NormalMeanAboveUpperLimit",
     {uncDTNormal, "3", "0.2", "", {}, 2.0},
     "Mean must be smaller than 2",
     "txtMean"},
    {"MeanCheckedBeforeSpread", {uncDTNormal, "x", "x"}, "Mean must be a number", "txtMean"},
    {"CVNotNumber", {uncDTNormal, "10", "abc"}, "CV must be a number", "txtCV"},
    {"CVZero", {uncDTNormal, "10", "0"}, "CV must be greater than zero.", "txtCV"},
    {"SDNegativeInT0Mode",
     {uncDTNormal, "0", "-1", "", {}, {}, true},
     "CV must be greater than zero.",
     "txtCV"},
    {"NormalValid", {uncDTNormal, "10", "0.2", "garbage", 0.0, 100.0}, "", ""},
    {"LognormalMeanNotPositive",
     {uncDTLognormal, "0", "0.5", "", -3.0},
     "Mean must be greater than 0",
     "txtMean"},
    {"LognormalMeanBelowLowerLimit",
     {uncDTLognormal, "1", "0.5", "", 2.0},
     "Mean must be greater than 2",
     "txtMean"},
    {"LognormalMeanWithUpperLimit",
     {uncDTLognormal, "5", "0.5", "", -3.0, 4.0},
     "Allowable values: 0 < Mean < 4",
     "txtMean"},
    {"LognormalModeBelowLowerLimit",
     {uncDTLognormal, "1", "0.5", "", 0.9},
     "CV too high, maximum height is below the lower limit. \rAllowed values: CV <= 0.27",
     "txtCV"},
    {"LognormalValid", {uncDTLognormal, "1", "0.2", "", 0.5, 3.0}, "", ""},
    {"UniformMeanOutsideLimits",
     {uncDTUniform, "5", "", "1", 6.0},
     "Mean must be greater than 6",
     "txtMean"},
    {"UniformRangeNotNumber", {uncDTUniform, "5", "", ""}, "Range must be a number", "txtRange"},
    {"UniformRangeNegative",
     {uncDTUniform, "5", "", "-4"},
     "Range must be greater than zero.",
     "txtRange"},
    {"UniformBelowLowerLimit",
     {uncDTUniform, "5", "", "4", 4.0},
     "When the Mean is 5 the value for Range must \rbe smaller than 2",
     "txtRange"},
    {"UniformAboveUpperLimit",
     {uncDTUniform, "5", "", "4", {}, 6.5},
     "When the Mean is 5 the value for Range must \rbe smaller than 3",
     "txtRange"},
    {"UniformLowerLimitCheckedFirst",
     {uncDTUniform, "5", "", "4", 4.0, 6.5},
     "When the Mean is 5 the value for Range must \rbe smaller than 2",
     "txtRange"},
    {"UniformIgnoresCVBox", {uncDTUniform, "5", "abc", "4"}, "", ""},
};

// Combines the fixture's seams with one ValidationCase per instance.
class DualvalValidation : public DualvalDialog,
                          public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(DualvalValidation, ShowsTheFirstFailureOnItsBox) {
  const ValidationCase& c = GetParam();
  frmDualval form;
  Fill(form, c.inputs);
  // The form must be shown and events processed before the check, because focusWidget only reports
  // focus inside a visible window.
  form.show();
  QApplication::processEvents();
  const bool valid = form.AllInputsValid();
  // An empty message marks a valid case, which must raise no box at all.
  if (*c.message == '\0') {
    EXPECT_TRUE(valid);
    EXPECT_EQ(boxes_.Count(), 0U);
    return;
  }
  EXPECT_FALSE(valid);
  ASSERT_EQ(boxes_.Count(), 1U);
  EXPECT_EQ(boxes_.Last().prompt, c.message);
  EXPECT_EQ(boxes_.Last().title, "Input entry error");
  // The box is looked up by object name, so the case table can name it as text.
  auto* box = testsupport::ChildAs<QLineEdit>(form, c.box);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(form.focusWidget(), box);
  // The whole text is selected, so the next keystrokes replace the faulty entry.
  EXPECT_EQ(box->selectedText(), box->text());
}

// The generated names must be unique and consist only of letters, digits and underscores for gtest
// to accept them, which is why the case names read like identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, DualvalValidation, ::testing::ValuesIn(kValidationCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// IsValid compares strictly, so with limits 0 and 10 both 0 and 10 fail, while 5 passes. The name
// defaults to "Variable" when none is passed. With no limits even −1e300 passes.
TEST_F(DualvalDialog, IsValidChecksOnlyTheLimitsHandedIn) {
  struct Case {
    std::optional<double> lower, upper;
    double x;
    const char* name;
    const char* message;
  } cases[] = {
      {0.0, 10.0, 0, nullptr, "Allowed values: 0 < Variable < 10"},
      {0.0, 10.0, 10, nullptr, "Allowed values: 0 < Variable < 10"},
      {0.0, 10.0, 5, nullptr, ""},
      {0.0, {}, -1, "K", "K must be greater than 0"},
      {{}, 10.0, 10, nullptr, "Variable must be smaller than 10"},
      {{}, {}, -1e300, nullptr, ""},
  };
  for (const Case& c : cases) {
    frmDualval form;
    if (c.lower) form.LowerLimit(*c.lower);
    if (c.upper) form.UpperLimit(*c.upper);
    // Seeded with text so that the check proves IsValid overwrites the message, clearing it on
    // success.
    std::string message = "left over";
    const bool valid = c.name ? form.IsValid(c.x, &message, c.name) : form.IsValid(c.x, &message);
    EXPECT_EQ(valid, *c.message == '\0') << c.x;
    EXPECT_EQ(message, c.message);
  }
  // FormLoadStuff forgets the limits.
  frmDualval form;
  // A limit set before FormLoadStuff no longer applies afterwards, so −5 passes.
  form.LowerLimit(0);
  form.FormLoadStuff();
  EXPECT_TRUE(form.IsValid(-5));
}

// A new form starts on normal. uncDTNone is ignored and keeps the current choice. An unknown type
// raises error 40 and leaves the choice as it was.
TEST_F(DualvalDialog, DistributionTypeSelectsOptionsAndRefusesUnknownTypes) {
  frmDualval form;
  EXPECT_EQ(form.DistributionType(), uncDTNormal);
  EXPECT_TRUE(form.optDistributionType[0]->isChecked());
  form.DistributionType(uncDTUniform);
  EXPECT_EQ(form.DistributionType(), uncDTUniform);
  form.DistributionType(uncDTNone);
  EXPECT_EQ(form.DistributionType(), uncDTUniform);
  try {
    form.DistributionType(static_cast<DistributionTypeEnum>(3));
    FAIL() << "type 3 accepted";
  } catch (const RaisedError& error) {
    EXPECT_EQ(error.Number(), 40);
    EXPECT_EQ(error.Description(), "Distribution type not allowed.");
  }
  EXPECT_EQ(form.DistributionType(), uncDTUniform);
  form.DistributionType(uncDTLognormal);
  EXPECT_TRUE(form.optDistributionType[1]->isChecked());
  EXPECT_FALSE(form.optDistributionType[2]->isChecked());
}

// Choosing uniform swaps the CV box and its label for the range box and its label, and choosing
// lognormal swaps them back.
TEST_F(DualvalDialog, ChoosingAnOptionSwapsTheSpreadBoxes) {
  frmDualval form;
  EXPECT_FALSE(form.txtCV->isHidden());
  EXPECT_TRUE(form.txtRange->isHidden());
  testsupport::Click(form, "optDistributionType2");
  EXPECT_TRUE(form.txtCV->isHidden());
  EXPECT_TRUE(form.lblCV->isHidden());
  EXPECT_FALSE(form.txtRange->isHidden());
  EXPECT_FALSE(form.lblRange->isHidden());
  testsupport::Click(form, "optDistributionType1");
  EXPECT_FALSE(form.txtCV->isHidden());
  EXPECT_TRUE(form.txtRange->isHidden());
}

// The SD is 0.2·10 = 2, so the axis runs from 4 to 16 over 601 points, 0.02 apart. Index 300 is
// the mean and index 350 is 10 + 50·0.02 = 11. A label and a tick every 100 points means one per
// SD. Heights follow exp(−z²/2): z = 3 at the ends and z = 1 at index 200.
TEST_F(DualvalDialog, NormalPreviewSpansThreeSDsAndPeaksAtOne) {
  frmDualval form;
  Fill(form, {uncDTNormal, "10", "0.2", "", 0.0, 100.0});
  form.DrawGraph();
  ASSERT_EQ(ShownGraph(form), form.gphNormal);
  const platform::GraphData& drawn = form.gphNormal->Drawn();
  ASSERT_EQ(drawn.NumPoints(), 601);
  EXPECT_EQ(drawn.labels.front(), "4");
  EXPECT_EQ(drawn.labels[300], "10");
  EXPECT_EQ(drawn.labels[350], "11");
  EXPECT_EQ(drawn.labels[301], "10");  // 10.02 at one decimal
  EXPECT_EQ(drawn.labels.back(), "16");
  EXPECT_EQ(drawn.labelEvery, 100);
  EXPECT_EQ(drawn.tickEvery, 100);
  EXPECT_EQ(drawn.sets[0].color, platform::graphcolor::Blue);
  const std::vector<float>& values = drawn.sets[0].values;
  EXPECT_NEAR(values[300], 1.0F, kDensityTolerance);
  EXPECT_EQ(*std::max_element(values.begin(), values.end()), values[300]);
  EXPECT_NEAR(values.front(), std::exp(-4.5F), kDensityTolerance);
  EXPECT_NEAR(values[200], std::exp(-0.5F), kDensityTolerance);  // one SD below

  // A lower limit inside the curve cuts it there.
  frmDualval cut;
  // A lower limit of 8 is one SD below the mean, so the axis runs from 8 to 16. Index 100 sits at
  // 8 + 100·8/600 ≈ 9.33, and the first height is exp(−0.5).
  Fill(cut, {uncDTNormal, "10", "0.2", "", 8.0});
  cut.DrawGraph();
  ASSERT_EQ(ShownGraph(cut), cut.gphNormal);
  // Labels a third of two SDs apart: all with the two decimals that tell them apart.
  EXPECT_EQ(cut.gphNormal->Drawn().labels.front(), "8.00");
  EXPECT_EQ(cut.gphNormal->Drawn().labels[100], "9.33");
  EXPECT_EQ(cut.gphNormal->Drawn().labels.back(), "16.00");
  EXPECT_NEAR(cut.gphNormal->Drawn().sets[0].values.front(), std::exp(-0.5F), kDensityTolerance);
}

// With a zero mean, an SD worked out as CV·mean would be 0. The 0.2 is taken as the SD itself, so
// the axis spans −0.6 to 0.6, and its labels keep one decimal.
TEST_F(DualvalDialog, T0PreviewTakesTheSpreadAsSD) {
  frmDualval form;
  Fill(form, {uncDTNormal, "0", "0.2", "", {}, {}, true});
  form.DrawGraph();
  ASSERT_EQ(ShownGraph(form), form.gphNormal);
  const platform::GraphData& drawn = form.gphNormal->Drawn();
  EXPECT_EQ(drawn.labels.front(), "-0.6");
  EXPECT_EQ(drawn.labels[300], "0.0");
  EXPECT_EQ(drawn.labels.back(), "0.6");
  EXPECT_NEAR(drawn.sets[0].values[300], 1.0F, kDensityTolerance);
}

// The sampled points may miss the exact mode, so the highest height may fall just short of 1.
TEST_F(DualvalDialog, LognormalPreviewRunsBetweenThePercentPoints) {
  frmDualval form;
  Fill(form, {uncDTLognormal, "1", "0.2"});
  form.DrawGraph();
  ASSERT_EQ(ShownGraph(form), form.gphLognormal);
  const platform::GraphData& drawn = form.gphLognormal->Drawn();
  ASSERT_EQ(drawn.NumPoints(), 601);
  const std::vector<float>& values = drawn.sets[0].values;
  // The ends are where the density falls to 1 % of its peak.
  EXPECT_NEAR(values.front(), 0.01F, kDensityTolerance);
  EXPECT_NEAR(values.back(), 0.01F, kDensityTolerance);
  const float peak = *std::max_element(values.begin(), values.end());
  EXPECT_LE(peak, 1.0F + kDensityTolerance);
  EXPECT_GT(peak, 0.999F);

  // A wide spread starts the preview at 0.
  frmDualval wide;
  // With CV 2 the lower 1 % point would fall below zero, so the axis is cut at 0, where the height
  // is 0.
  Fill(wide, {uncDTLognormal, "1", "2"});
  wide.DrawGraph();
  ASSERT_EQ(ShownGraph(wide), wide.gphLognormal);
  EXPECT_EQ(platform::ParseUserNumber(wide.gphLognormal->Drawn().labels.front()), 0.0);
  EXPECT_EQ(wide.gphLognormal->Drawn().sets[0].values.front(), 0.0F);
}

// The five points run from mean − range/2 to mean + range/2, one quarter of the range apart: 3 to
// 7 for mean 5 and range 4. The height is the same at each point.
TEST_F(DualvalDialog, UniformPreviewIsFivePointsAtSixTenths) {
  frmDualval form;
  Fill(form, {uncDTUniform, "5", "", "4"});
  form.DrawGraph();
  ASSERT_EQ(ShownGraph(form), form.gphUniform);
  const platform::GraphData& drawn = form.gphUniform->Drawn();
  EXPECT_EQ(drawn.labels, (std::vector<std::string>{"3", "4", "5", "6", "7"}));
  EXPECT_EQ(drawn.sets[0].values, std::vector<float>(5, 0.6F));

  // Each label shows its value whole, not rounded to a few significant digits.
  frmDualval biomass;
  // For mean 1234 and range 1000 the step is 250, so the labels keep every digit. For mean 0.45
  // and range 0.01 the step is 0.0025, so four decimals are needed to tell the labels apart.
  Fill(biomass, {uncDTUniform, "1234", "", "1000"});
  biomass.DrawGraph();
  EXPECT_EQ(biomass.gphUniform->Drawn().labels,
            (std::vector<std::string>{"734", "984", "1234", "1484", "1734"}));
  frmDualval fine;
  Fill(fine, {uncDTUniform, "0.45", "", "0.01"});
  fine.DrawGraph();
  EXPECT_EQ(fine.gphUniform->Drawn().labels,
            (std::vector<std::string>{"0.4450", "0.4475", "0.4500", "0.4525", "0.4550"}));
}

TEST_F(DualvalDialog, PreviewIsEmptyWhileInputsAreIncompleteOrInvalid) {
  // The cases cover an unparsable or zero normal mean, an empty or negative CV, a mean outside the
  // limits, a lognormal whose mode falls below its lower limit, and a uniform with no range or one
  // that crosses a limit.
  const Inputs cases[] = {
      {},
      {uncDTNormal, "abc", "0.2"},
      {uncDTNormal, "0", "0.2"},
      {uncDTNormal, "10", ""},
      {uncDTNormal, "10", "-0.2"},
      {uncDTNormal, "200", "0.2", "", 0.0, 100.0},
      {uncDTLognormal, "-1", "0.2"},
      {uncDTLognormal, "1", "0.5", "", 0.9},
      {uncDTLognormal, "5", "0.2", "", {}, 4.0},
      {uncDTLognormal, "1", "1e-9"},  // too narrow to find its ends: logged, nothing drawn
      {uncDTUniform, "5", "0.2", ""},
      {uncDTUniform, "5", "", "4", 4.0},
      {uncDTUniform, "5", "", "4", {}, 6.5},
  };
  for (const Inputs& in : cases) {
    frmDualval form;
    // A drawn preview first, so that the case must hide it.
    Fill(form, {uncDTUniform, "5", "", "1"});
    form.DrawGraph();
    ASSERT_EQ(ShownGraph(form), form.gphUniform);
    Fill(form, in);
    form.DrawGraph();
    EXPECT_EQ(ShownGraph(form), nullptr) << in.mean << " " << in.cv << " " << in.range;
  }
}

// An axis that would run to infinity has no labels to show: the preview hides, and nothing of
// it is logged as an error.
TEST_F(DualvalDialog, PreviewWhoseAxisWouldNotBeFiniteIsHidden) {
  // Each case overflows differently: an end at ±infinity, a width past the double range, an SD of
  // 1e308, or an axis clipped to the limits whose heights cannot be drawn.
  const Inputs cases[] = {
      {uncDTNormal, "1e308", "10"},
      {uncDTNormal, "1e307", "10"},  // finite ends, but the width overflows
      {uncDTNormal, "1e308", "1e308", "", {}, {}, true},
      {uncDTNormal, "1e308", "10", "", 0.0, 1e300},  // clipped ends, but no heights to draw
      {uncDTUniform, "1.5e308", "", "1.5e308"},
  };
  for (const Inputs& in : cases) {
    frmDualval form;
    Fill(form, {uncDTUniform, "5", "", "1"});
    form.DrawGraph();
    ASSERT_EQ(ShownGraph(form), form.gphUniform);
    // Without a range the huge mean is not drawn on the way (its rounded labels overflow).
    form.txtRange->clear();
    Fill(form, in);
    form.DrawGraph();
    EXPECT_EQ(ShownGraph(form), nullptr) << in.mean << " " << in.cv << " " << in.range;
    for (platform::GraphControl* graph : Graphs(form)) {
      for (const std::string& label : graph->Drawn().labels) {
        // Labels are searched for the letters of "nan" and "inf" in either case, so no label may
        // print a non-finite number.
        EXPECT_EQ(label.find_first_of("nNiI"), std::string::npos) << label;
      }
    }
  }
  // Today's error log must stay empty: a hidden preview is not treated as an error.
  EXPECT_EQ(testsupport::ReadAll(ErrorLogging::TodaysLogPath()), "");
}

TEST_F(DualvalDialog, TypingAndChoosingRedrawTheShownPreview) {
  frmDualval form;
  Fill(form, {uncDTNormal, "10", "0.2", "4"});
  form.DrawGraph();
  form.show();
  QApplication::processEvents();
  const int normalDraws = form.gphNormal->DrawCount();
  // Typing a CV of 0.1 makes the SD 1, so the redrawn axis starts at 10 − 3 = 7.
  testsupport::TypeInto(form, "txtCV", "0.1");
  EXPECT_GT(form.gphNormal->DrawCount(), normalDraws);
  EXPECT_EQ(form.gphNormal->Drawn().labels.front(), "7");

  // The range box is hidden while normal is chosen: its changes draw nothing.
  const int uniformDraws = form.gphUniform->DrawCount();
  form.txtRange->setText(QStringLiteral("2"));
  EXPECT_EQ(form.gphUniform->DrawCount(), uniformDraws);

  // A range of 2 around mean 10 gives points 0.5 apart, from 9 to 11, so the labels need one
  // decimal.
  testsupport::Click(form, "optDistributionType2");
  EXPECT_EQ(ShownGraph(form), form.gphUniform);
  EXPECT_EQ(form.gphUniform->Drawn().labels.front(), "9.0");  // beside 9.5

  // Invalid typing only hides the preview. Message boxes come from Apply, OK or the validation
  // calls, never from keystrokes.
  testsupport::TypeInto(form, "txtMean", "abc");
  EXPECT_EQ(ShownGraph(form), nullptr);
  EXPECT_EQ(boxes_.Count(), 0U);
}

TEST_F(DualvalDialog, ApplyRedrawsOnlyValidInputs) {
  frmDualval form;
  Fill(form, {uncDTNormal, "10", "0.2", "", 0.0, 100.0});
  form.DrawGraph();
  form.show();
  QApplication::processEvents();
  // Typed while the preview is drawn; the check happens on Apply.
  form.txtMean->blockSignals(true);
  form.txtMean->setText(QStringLiteral("150"));
  form.txtMean->blockSignals(false);
  const int draws = form.gphNormal->DrawCount();
  // A mean of 150 lies outside the limits 0 and 100. Apply reports it, draws nothing, keeps the
  // old preview and leaves the dialog open.
  testsupport::Click(form, "cmdApply");
  ASSERT_EQ(boxes_.Count(), 1U);
  EXPECT_EQ(boxes_.Last().prompt, "Allowed values: 0 < Mean < 100");
  EXPECT_EQ(form.gphNormal->DrawCount(), draws);
  EXPECT_EQ(ShownGraph(form), form.gphNormal);
  EXPECT_TRUE(form.isVisible());

  form.txtMean->blockSignals(true);
  form.txtMean->setText(QStringLiteral("20"));
  form.txtMean->blockSignals(false);
  // A mean of 20 gives an SD of 4, so the single new draw starts at 20 − 12 = 8.
  testsupport::Click(form, "cmdApply");
  EXPECT_EQ(boxes_.Count(), 1U);
  EXPECT_EQ(form.gphNormal->DrawCount(), draws + 1);
  EXPECT_EQ(form.gphNormal->Drawn().labels.front(), "8");
  EXPECT_TRUE(form.isVisible());
}

TEST_F(DualvalDialog, ReadOnlyModeDisablesInputsAndAcceptsAtOnce) {
  frmDualval form;
  form.setWindowTitle(QStringLiteral("Choose distribution for uncertainty in K"));
  // Read-only mode appends the suffix to whatever title is set, disables every input and option,
  // and makes validation pass without raising a box.
  form.Dimmed(true);
  EXPECT_EQ(form.windowTitle(),
            QStringLiteral("Choose distribution for uncertainty in K (Read Only)"));
  for (const char* name :
       {"txtMean", "txtCV", "txtRange", "lblMean", "lblCV", "lblRange", "optDistributionType0",
        "optDistributionType1", "optDistributionType2"}) {
    EXPECT_FALSE(testsupport::Child(form, name)->isEnabled()) << name;
  }
  EXPECT_TRUE(form.AllInputsValid());
  EXPECT_EQ(boxes_.Count(), 0U);

  // Back to editable; in T0 mode lognormal stays out of reach.
  form.T0(true);
  form.Dimmed(false);
  EXPECT_TRUE(form.txtMean->isEnabled());
  EXPECT_TRUE(form.optDistributionType[0]->isEnabled());
  EXPECT_FALSE(form.optDistributionType[1]->isEnabled());
  EXPECT_TRUE(form.windowTitle().endsWith(QStringLiteral(" (Read Only)")));
}

TEST_F(DualvalDialog, T0ModeLabelsTheSpreadAsSD) {
  frmDualval form;
  form.T0(true);
  // The note is shown only while normal is chosen in T0 mode and hides for uniform.
  EXPECT_EQ(form.lblCV->text(), QStringLiteral("SD:"));
  EXPECT_EQ(form.NBT0Label->text(), QStringLiteral("(NB not CV)"));
  EXPECT_FALSE(form.NBT0Label->isHidden());
  EXPECT_FALSE(form.optDistributionType[1]->isEnabled());
  testsupport::Click(form, "optDistributionType2");
  EXPECT_TRUE(form.NBT0Label->isHidden());
  testsupport::Click(form, "optDistributionType0");
  EXPECT_FALSE(form.NBT0Label->isHidden());
  form.T0(false);
  EXPECT_EQ(form.lblCV->text(), QStringLiteral("CV:"));
  EXPECT_TRUE(form.NBT0Label->isHidden());
  EXPECT_TRUE(form.optDistributionType[1]->isEnabled());
}

TEST_F(DualvalDialog, SharedSettingCanLabelTheSpreadSD) {
  // The shared setting is read when the window is activated. It is set only around the second
  // form's activation and switched back at once, so later forms are unaffected.
  QEvent activate(QEvent::WindowActivate);
  frmDualval plain;
  plain.show();
  QApplication::sendEvent(&plain, &activate);
  EXPECT_EQ(plain.lblCV->text(), QStringLiteral("CV:"));

  clsSharedSettings().SpreadAsSD(true);
  frmDualval form;
  form.show();
  QApplication::sendEvent(&form, &activate);
  clsSharedSettings().SpreadAsSD(false);
  EXPECT_EQ(form.lblCV->text(), QStringLiteral("SD:"));
  EXPECT_TRUE(form.NBT0Label->isHidden());
}

TEST_F(DualvalDialog, HelpOpensItsContextAndReportsFailure) {
  {
    // The seam records help requests instead of opening help: one request, by context number, and
    // no box.
    testsupport::HelpRequests help;
    frmDualval form;
    testsupport::Click(form, "cmdHelp");
    ASSERT_EQ(help.Shown().size(), 1U);
    EXPECT_EQ(help.Shown()[0].helpFile, "orvanta.hlp");
    EXPECT_EQ(help.Shown()[0].command, platform::HelpCommand::Context);
    EXPECT_EQ(help.Shown()[0].context, 11203);
    EXPECT_EQ(boxes_.Count(), 0U);
  }
  for (bool throws : {false, true}) {
    // Help failing by returning false and help raising an error both end in one error box, and the
    // dialog stays open. SetHelpResponder returns the previous responder, which is put back
    // straight after the click.
    auto previous = platform::SetHelpResponder([throws](const platform::HelpRequest&) -> bool {
      if (throws) throw RaisedError(53, "File not found");
      return false;
    });
    frmDualval form;
    form.show();
    testsupport::Click(form, "cmdHelp");
    platform::SetHelpResponder(previous);
    ASSERT_GE(boxes_.Count(), 1U);
    // rfind with position 0 is true only for a match at the start, so these checks are starts-with
    // tests.
    EXPECT_EQ(boxes_.Last().prompt.rfind("Error when displaying help", 0), 0U);
    EXPECT_EQ(boxes_.Last().title.rfind("frmDualval (Quendry.dll)", 0), 0U);
    EXPECT_TRUE(form.isVisible());
  }
}

// The caption text passed to Show is inserted into the title. The boxes show the stored numbers,
// and a range that was never entered shows as empty. The value's limits travel to the dialog, so
// OK refuses 100 and leaves the dialog open. Cancel then returns 0 and stores nothing.
TEST_F(DualvalDialog, ShowFillsTheDialogFromTheEnteredProperties) {
  clsDualval value = UncertainNormal();
  const short result = ShowWith(
      value,
      [&](frmDualval& form) {
        EXPECT_EQ(form.windowTitle(),
                  QStringLiteral("Choose distribution for uncertainty in Growth: Linfinity"));
        EXPECT_EQ(form.txtMean->text(), QStringLiteral("10"));
        EXPECT_EQ(form.txtCV->text(), QStringLiteral("0.2"));
        EXPECT_EQ(form.txtRange->text(), QString());  // never entered
        EXPECT_EQ(form.DistributionType(), uncDTNormal);
        EXPECT_EQ(ShownGraph(form), form.gphNormal);
        EXPECT_EQ(form.gphNormal->Drawn().labels.front(), "4");
        // The value's limits apply: OK refuses a mean outside them.
        testsupport::TypeInto(form, "txtMean", "100");
        testsupport::Click(form, "cmdOK");
        EXPECT_TRUE(form.isVisible());
        ASSERT_EQ(boxes_.Count(), 1U);
        EXPECT_EQ(boxes_.Last().prompt, "Allowed values: 0 < Mean < 100");
        testsupport::Click(form, "cmdCancel");
      },
      "Growth: ");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(value.Mean(), 10);
}

// A mean retyped as "10.0" reads back as the stored 10, so the result stays 3. A change of type or
// of any number gives 2. Switching to uniform keeps the stored CV, even though its box is hidden.
TEST_F(DualvalDialog, ShowResultsAndWhatIsStored) {
  struct Case {
    const char* name;
    std::function<void(frmDualval&)> respond;
    short result;
    DistributionTypeEnum type;
    double mean, cv, range;
  } cases[] = {
      {"Cancel", [](frmDualval& f) { testsupport::Click(f, "cmdCancel"); }, 0, uncDTNormal, 10, 0.2,
       0},
      {"Escape", [](frmDualval& f) { QTest::keyClick(&f, Qt::Key_Escape); }, 0, uncDTNormal, 10,
       0.2, 0},
      {"CloseBox", [](frmDualval& f) { f.close(); }, 0, uncDTNormal, 10, 0.2, 0},
      {"CancelAfterTyping",
       [](frmDualval& f) {
         testsupport::TypeInto(f, "txtCV", "0.5");
         testsupport::Click(f, "cmdCancel");
       },
       0, uncDTNormal, 10, 0.2, 0},
      {"OKUnchanged", [](frmDualval& f) { testsupport::Click(f, "cmdOK"); }, 3, uncDTNormal, 10,
       0.2, 0},
      {"OKSameNumberRetyped",
       [](frmDualval& f) {
         testsupport::TypeInto(f, "txtMean", "10.0");
         testsupport::Click(f, "cmdOK");
       },
       3, uncDTNormal, 10, 0.2, 0},
      {"NewCV",
       [](frmDualval& f) {
         testsupport::TypeInto(f, "txtCV", "0.3");
         testsupport::Click(f, "cmdOK");
       },
       2, uncDTNormal, 10, 0.3, 0},
      {"ToLognormal",
       [](frmDualval& f) {
         testsupport::Click(f, "optDistributionType1");
         testsupport::Click(f, "cmdOK");
       },
       2, uncDTLognormal, 10, 0.2, 0},
      {"ToUniformKeepsCV",
       [](frmDualval& f) {
         testsupport::Click(f, "optDistributionType2");
         testsupport::TypeInto(f, "txtRange", "4");
         testsupport::TypeInto(f, "txtMean", "12");
         testsupport::Click(f, "cmdOK");
       },
       2, uncDTUniform, 12, 0.2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clsDualval value = UncertainNormal();
    EXPECT_EQ(ShowWith(value, c.respond), c.result);
    EXPECT_EQ(value.DistributionType(), c.type);
    EXPECT_EQ(value.Mean(), c.mean);
    EXPECT_EQ(value.CV(), c.cv);
    EXPECT_EQ(value.Range(), c.range);
    // Uncertainty, limits and read-only mode are never taken back from the dialog.
    EXPECT_TRUE(value.UseUncertain());
    EXPECT_EQ(value.LowerLimit(), 0);
    EXPECT_EQ(value.UpperLimit(), 100);
    EXPECT_FALSE(value.Dimmed());
  }
  // None of these responders ever triggers a validation box.
  EXPECT_EQ(boxes_.Count(), 0U);
}

TEST_F(DualvalDialog, ShowOnIncompleteValuesReportsAltered) {
  // Nothing entered: an empty dialog with normal chosen.
  clsDualval fresh;
  // A value with nothing entered opens empty on normal with no preview. The first OK is refused
  // for the missing mean, and the second stores 5 and 0.1 and returns 2.
  EXPECT_EQ(ShowWith(fresh,
                     [&](frmDualval& form) {
                       EXPECT_EQ(form.txtMean->text(), QString());
                       EXPECT_EQ(form.DistributionType(), uncDTNormal);
                       EXPECT_EQ(ShownGraph(form), nullptr);
                       testsupport::Click(form, "cmdOK");
                       ASSERT_EQ(boxes_.Count(), 1U);
                       EXPECT_EQ(boxes_.Last().prompt, "Mean must be a number");
                       testsupport::TypeInto(form, "txtMean", "5");
                       testsupport::TypeInto(form, "txtCV", "0.1");
                       testsupport::Click(form, "cmdOK");
                     }),
            2);
  EXPECT_EQ(fresh.DistributionType(), uncDTNormal);
  EXPECT_EQ(fresh.Mean(), 5);
  EXPECT_EQ(fresh.CV(), 0.1);
  EXPECT_FALSE(fresh.AllPropertiesEntered());  // whether it is uncertain is the caller's call

  // A complete value whose type is none: the same numbers still count as altered.
  clsDualval exact;
  // The type was none before, so storing normal counts as a change even though the numbers are the
  // same.
  exact.Value(5);
  exact.CV(0.1);
  EXPECT_EQ(ShowWith(exact, [](frmDualval& form) { testsupport::Click(form, "cmdOK"); }), 2);
  EXPECT_EQ(exact.DistributionType(), uncDTNormal);
}

TEST_F(DualvalDialog, ShowOnReadOnlyValueReturnsOneAndStoresNothing) {
  clsDualval value;
  value.Name("K");
  value.Dimmed(true);
  const short result = ShowWith(value, [](frmDualval& form) {
    EXPECT_TRUE(form.windowTitle().endsWith(QStringLiteral("in K (Read Only)")));
    EXPECT_FALSE(form.txtMean->isEnabled());
    testsupport::Click(form, "cmdOK");
  });
  // OK on a read-only value returns 1 and stores nothing: no mean is marked entered and the type
  // stays none. Cancel still returns 0.
  EXPECT_EQ(result, 1);
  EXPECT_FALSE(value.MeanEntered());
  EXPECT_EQ(value.DistributionType(), uncDTNone);
  EXPECT_EQ(boxes_.Count(), 0U);

  clsDualval cancelled;
  cancelled.Dimmed(true);
  EXPECT_EQ(ShowWith(cancelled, [](frmDualval& form) { testsupport::Click(form, "cmdCancel"); }),
            0);
}

// In T0 mode a zero mean is valid because the spread is read as an SD, so the preview draws while
// the boxes are typed and OK stores both numbers.
TEST_F(DualvalDialog, ShowInT0ModeAcceptsAZeroMeanWithAnSD) {
  clsDualval t0;
  t0.Name("T0");
  t0.UseUncertain(true);
  t0.T0(true);
  const short result = ShowWith(t0, [](frmDualval& form) {
    EXPECT_EQ(form.lblCV->text(), QStringLiteral("SD:"));
    EXPECT_FALSE(form.NBT0Label->isHidden());
    EXPECT_FALSE(form.optDistributionType[1]->isEnabled());
    testsupport::TypeInto(form, "txtMean", "0");
    testsupport::TypeInto(form, "txtCV", "0.2");
    EXPECT_EQ(ShownGraph(form), form.gphNormal);
    testsupport::Click(form, "cmdOK");
  });
  EXPECT_EQ(result, 2);
  EXPECT_EQ(t0.Mean(), 0);
  EXPECT_EQ(t0.CV(), 0.2);
  EXPECT_EQ(boxes_.Count(), 0U);
}

TEST_F(DualvalDialog, OpensCentredOverTheActiveWindow) {
  QWidget owner;
  owner.setGeometry(40, 40, 700, 500);  // within the offscreen screen
  owner.show();
  QApplication::setActiveWindow(&owner);
  QApplication::processEvents();
  // Some platforms do not let a test activate a window, and the dialog is placed over the active
  // one, so the test skips there.
  if (QApplication::activeWindow() != &owner) GTEST_SKIP() << "no active window on this platform";
  clsDualval value;
  ShowWith(value, [&owner](frmDualval& form) {
    EXPECT_EQ(form.parentWidget(), &owner);
    EXPECT_TRUE(form.isModal());
    // Centring is checked to within 4 pixels of Manhattan distance between the centres of the two
    // frames, which allows for rounding of odd sizes.
    EXPECT_LE((form.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(),
              4);
    testsupport::Click(form, "cmdCancel");
  });
}

// Renders the dialog offscreen so that a reviewer can look at it.
TEST_F(DualvalDialog, RendersToPng) {
  // The folder comes from a build-defined macro and is created if it does not exist.
  const QString folder = QStringLiteral(QUENDRY_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  struct Shot {
    const char* file;
    bool t0;
    DistributionTypeEnum type;
    const char* addToCaption;
  } shots[] = {{"frmDualval.png", false, uncDTNormal, ""},
               {"frmDualvalLognormal.png", false, uncDTLognormal, ""},
               {"frmDualvalT0Uniform.png", true, uncDTUniform, ""},
               // A value with a long name: the dialog is as wide as its caption.
               {"frmDualvalLongCaption.png", false, uncDTLognormal,
                "R0 (Recruits in millions) (Beverton-Holt Steepness): "}};
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.file);
    clsDualval value = UncertainNormal();
    value.DistributionType(shot.type);
    value.Range(6);
    value.T0(shot.t0);
    QImage picture;
    int width = 0, captionWidth = 0;
    ShowWith(
        value,
        [&](frmDualval& form) {
          picture = testsupport::Grab(form);
          width = form.width();
          captionWidth = platform::CaptionWidth(form);
          testsupport::Click(form, "cmdCancel");
        },
        shot.addToCaption);
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE(picture.width(), 500);
    // The dialog's width must cover its caption, so a long value name is not clipped in the title
    // bar.
    EXPECT_GE(width, captionWidth);
    EXPECT_TRUE(picture.save(folder + QLatin1Char('/') + QString::fromLatin1(shot.file)));
  }
}

// A box shows 15 digits of a 17-digit number: left alone, it keeps the number bit for bit.
TEST_F(DualvalDialog, UntouchedBoxesKeepTheStoredNumbersExactly) {
  // 1/3 and 0.1 + 0.2 need 17 digits to round-trip, but the boxes show 15. When the boxes are left
  // alone, OK returns 3 and the stored doubles stay bit for bit the same.
  clsDualval value = UncertainNormal();
  value.Mean(1.0 / 3);
  value.CV(0.1 + 0.2);
  EXPECT_EQ(ShowWith(value, [](frmDualval& form) { testsupport::Click(form, "cmdOK"); }), 3);
  EXPECT_EQ(value.Mean(), 1.0 / 3);
  EXPECT_EQ(value.CV(), 0.1 + 0.2);

  // Typing the text it shows changes nothing; other text stands for what was typed.
  EXPECT_EQ(ShowWith(value,
                     [](frmDualval& form) {
                       // "0.3" matches the shown text, so the stored 0.30000000000000004 is kept
                       // and the result is 3. "0.30" differs from the shown text, so it is parsed
                       // to 0.3, which is a different double, and the result is 2.
                       testsupport::TypeInto(form, "txtCV", "0.3");
                       testsupport::Click(form, "cmdOK");
                     }),
            3);
  EXPECT_EQ(value.CV(), 0.1 + 0.2);
  EXPECT_EQ(ShowWith(value,
                     [](frmDualval& form) {
                       testsupport::TypeInto(form, "txtCV", "0.30");
                       testsupport::Click(form, "cmdOK");
                     }),
            2);
  EXPECT_EQ(value.Mean(), 1.0 / 3);
  EXPECT_EQ(value.CV(), 0.3);
}

// Typed numbers never take a group separator; a comma locale reads a period as a decimal point.
TEST_F(DualvalDialog, TypedNumbersInADecimalCommaLocale) {
  // Under de_DE both "0,25" and "0.250" read as 0.25. Under en_US "0.250" reads as 0.25, but
  // "0,250" is refused, as is de_DE "1.250,0". A refusal raises the CV message, and after Cancel
  // the stored 0.2 is kept and the result is 0.
  struct Case {
    const char* locale;
    const char* cv;
    short result;
    double stored;
  } cases[] = {
      {"de_DE", "0,25", 2, 0.25}, {"de_DE", "0.250", 2, 0.25},  {"en_US", "0.250", 2, 0.25},
      {"en_US", "0,250", 0, 0.2}, {"de_DE", "1.250,0", 0, 0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + c.cv);
    testsupport::DefaultLocale locale(c.locale);
    clsDualval value = UncertainNormal();
    const std::size_t before = boxes_.Count();
    EXPECT_EQ(ShowWith(value,
                       [&](frmDualval& form) {
                         testsupport::TypeInto(form, "txtCV", c.cv);
                         testsupport::Click(form, "cmdOK");
                         // Cancel is clicked only when OK refused the input and left the dialog
                         // open, so that Show can return.
                         if (form.isVisible()) testsupport::Click(form, "cmdCancel");
                       }),
              c.result);
    EXPECT_EQ(value.CV(), c.stored);
    EXPECT_EQ(boxes_.Count(), before + (c.result == 0 ? 1 : 0));
    if (c.result == 0) {
      EXPECT_EQ(boxes_.Last().prompt, "CV must be a number");
    }
  }
}

}  // namespace
