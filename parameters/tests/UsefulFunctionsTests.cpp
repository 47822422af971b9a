/*
 * Checks the helpers of modUsefulFunctions: rounding to even, to decimal places and to significant
 * digits; whole numbers that must fit in 32 bits; quadratic roots and densities; and the shared
 * random stream with its kept normal deviate. It also covers the "No value saved" marker, the
 * export save dialog and the text box helpers. Errors are compared by number through ErrorOf, and
 * sometimes by description. Random tests restart the stream with a seed first so their draws
 * repeat; the TextBoxes fixture shows a real window with focus on the first box.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "errors/RaisedError.h"
#include "parameters/modUsefulFunctions.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "testsupport/NamedPipe.h"
#include "testsupport/Seams.h"

namespace {

namespace muf = modUsefulFunctions;

// The tolerance is scaled by the expected value, so an expected 0, as for RoundSigDigits(0, 3) or
// LogNormDist at 0, must match exactly.
constexpr double kRelative = 1e-12;

// Runs the call and returns the number of the error it raised, 0 when it raised none.
template <typename Call>
long ErrorOf(Call&& call, std::string* description = nullptr) {
  // Only RaisedError is caught; any other exception reaches the test framework as a failure.
  try {
    call();
  } catch (const RaisedError& e) {
    if (description != nullptr) *description = e.Description();
    return e.Number();
  }
  return 0;
}

TEST(Rounding, RoundGoesHalfToEven) {
  const double cases[][2] = {{2.5, 2},    {3.5, 4},    {-2.5, -2}, {-3.5, -4},
                             {2.4999, 2}, {2.5001, 3}, {0.5, 0},   {-0.5, 0}};
  // Ties go to the even neighbour for either sign: 2.5 gives 2, 3.5 gives 4, and both 0.5 and -0.5
  // give 0.
  for (const auto& c : cases) EXPECT_EQ(muf::round(c[0]), c[1]) << c[0];
}

TEST(Rounding, RoundToDecimalPlaces) {
  struct Case {
    double x;
    short n;
    double expected;
  } cases[] = {{1234.5678, 2, 1234.57}, {1250, -2, 1200}, {1350, -2, 1400}, {0.125, 2, 0.12}};
  for (const Case& c : cases) {
    EXPECT_NEAR(muf::RoundTo(c.x, c.n), c.expected, kRelative * std::fabs(c.expected)) << c.x;
    EXPECT_NEAR(muf::RoundToViaLong(c.x, c.n), c.expected, kRelative * std::fabs(c.expected));
  }
  EXPECT_EQ(ErrorOf([] { muf::RoundTo(1e300, 100); }), 6);
  // 3e6 with three places is 3e9, past the largest 32-bit value 2147483647, and also raises 6.
  EXPECT_EQ(ErrorOf([] { muf::RoundToViaLong(3e6, 3); }), 6);
}

TEST(Rounding, RoundSigDigits) {
  struct Case {
    double x;
    short n;
    double expected;
  } cases[] = {
      {1234.5678, 2, 1200},  {0.012345, 2, 0.012},
      {98765, 3, 98800},     {9.96, 2, 10},
      {-123.4, 2, -120},     {-0.5, 1, 0},
      {0.5, 1, 0.5},         {1000, 2, 1000},
      {0.7663720, 3, 0.766}, {0, 3, 0},
  };
  // A carry can add a digit (9.96 to two digits is 10), and zero returns 0 with no error.
  for (const Case& c : cases) {
    EXPECT_NEAR(muf::RoundSigDigits(c.x, c.n), c.expected, kRelative * std::fabs(c.expected))
        << c.x << " to " << c.n;
  }
  std::string description;
  // Fewer than one significant digit raises 100 with that description.
  EXPECT_EQ(ErrorOf([] { muf::RoundSigDigits(5, 0); }, &description), 100);
  EXPECT_EQ(description,
            "The number of significant digits must be >= 1 in function RoundSigDigits");
}

TEST(Rounding, WholeNumbersOfThirtyTwoBits) {
  EXPECT_EQ(muf::RoundLong(2.5), 2);
  EXPECT_EQ(muf::RoundLong(-3.5), -4);
  EXPECT_EQ(muf::RoundLong(2147483647.4), 2147483647);
  // 2147483647.6 rounds to one more than the largest 32-bit value, so it raises 6 instead of
  // wrapping around.
  EXPECT_EQ(ErrorOf([] { muf::RoundLong(2147483647.6); }), 6);
  // RoundUp goes toward plus infinity: -2.1 gives -2, -0.5 gives 0 and 11/6, about 1.83, gives 2.
  const double ups[][2] = {{2.1, 3}, {-2.1, -2}, {3, 3}, {2.0001, 3}, {-0.5, 0}, {11.0 / 6, 2}};
  for (const auto& c : ups) EXPECT_EQ(muf::RoundUp(c[0]), c[1]) << c[0];
  EXPECT_EQ(ErrorOf([] { muf::RoundUp(3e9); }), 6);
}

TEST(Arithmetic, MaxOfAndLog10) {
  EXPECT_EQ(muf::MaxOf(1, 2), 2);
  EXPECT_EQ(muf::MaxOf(3, -2), 3);
  EXPECT_EQ(muf::Log10(100), 2);
  EXPECT_EQ(muf::Log10(1000), 3);
  std::string description;
  // Log10 of zero raises 100 rather than returning minus infinity.
  EXPECT_EQ(ErrorOf([] { muf::Log10(0); }, &description), 100);
  EXPECT_EQ(description, "Log10 requires an input number greater than 0");
}

TEST(Arithmetic, QuadraticRoots) {
  double root1 = 99;
  double root2 = 99;
  EXPECT_TRUE(muf::QuadraticRoots(1, 0, -4, root1, root2));
  EXPECT_EQ(root1, -2);
  EXPECT_EQ(root2, 2);
  // The roots come back in ascending order whatever the sign of the leading coefficient.
  EXPECT_TRUE(muf::QuadraticRoots(-1, 0, 4, root1, root2));  // roots come out ordered
  EXPECT_EQ(root1, -2);
  root1 = root2 = 99;
  // With no real root the result is false and both outputs keep their old value, 99.
  EXPECT_FALSE(muf::QuadraticRoots(1, 0, 4, root1, root2));
  EXPECT_EQ(root1, 99);
  EXPECT_EQ(root2, 99);
  // A leading coefficient of zero raises 11.
  EXPECT_EQ(ErrorOf([&] { muf::QuadraticRoots(0, 1, 1, root1, root2); }), 11);
}

TEST(Densities, NormalAndLognormal) {
  struct Case {
    double value, expected;
  } cases[] = {
      {muf::NormDist(1, 0, 1), 0.24197072465738925},
      {muf::NormDist(0, 0, 2), 0.19947114031468083},
      {muf::LogNormDist(1, 1, 0.5), 0.8213043899161894},
      {muf::LogNormDist(2, 1, 0.5), 0.09895024260873501},
      {muf::LogNormDist(0, 1, 0.5), 0},
  };
  // LogNormDist is 0 at x = 0, raises 100 below it, and a normal spread of zero raises 11.
  for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, kRelative * c.expected);
  std::string description;
  EXPECT_EQ(ErrorOf([] { muf::LogNormDist(-1, 1, 0.5); }, &description), 100);
  EXPECT_EQ(description, "Inputs to LogNormDist must be positive");
  EXPECT_EQ(ErrorOf([] { muf::NormDist(0, 0, 0); }), 11);
}

std::vector<double> Stream(int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) values.push_back(muf::NextRandom());
  return values;
}

TEST(RandomStream, RepeatsFromTheSameSeed) {
  muf::RestartRandom(999);
  const std::vector<double> first = Stream(1000);
  for (double u : first) {
    ASSERT_GE(u, 0);
    ASSERT_LT(u, 1);
  }
  muf::RestartRandom(999);
  EXPECT_EQ(Stream(1000), first);
  muf::RestartRandom(999.001f);
  // Even a small change in the fraction of the seed changes the stream.
  EXPECT_NE(Stream(1000), first);
}

TEST(RandomStream, NormalDeviatesRepeatAlsoAfterAKeptDeviate) {
  muf::RestartRandom(12.5f);
  std::vector<double> first;
  for (int i = 0; i < 5; ++i) first.push_back(muf::RanNorm());  // leaves a deviate kept
  // The restart must clear the deviate kept by the fifth call, or the second run would start with
  // it.
  muf::RestartRandom(12.5f);
  std::vector<double> again;
  for (int i = 0; i < 5; ++i) again.push_back(muf::RanNorm());
  EXPECT_EQ(again, first);
}

TEST(RandomStream, APairOfNormalDeviatesUsesOnePolarAttempt) {
  muf::RestartRandom(7);
  const std::vector<double> uniform = Stream(200);
  // The first attempt whose point falls inside the unit circle fixes both deviates.
  std::size_t used = 0;
  double x1 = 0;
  double x2 = 0;
  double r = 0;
  // Redoes the polar method by hand: each attempt maps two uniforms to [-1, 1) and is retried
  // while the point lies outside the unit circle or at its centre.
  do {
    x1 = 2 * uniform[used] - 1;
    x2 = 2 * uniform[used + 1] - 1;
    used += 2;
    r = x2 * x2 + x1 * x1;
  } while (r >= 1 || r == 0);
  const double f = std::sqrt(-2 * std::log(r) / r);

  muf::RestartRandom(7);
  // The first call returns x2 * f, the second returns the kept x1 * f, and the stream then goes on
  // right after the pairs used.
  EXPECT_EQ(muf::RanNorm(), x2 * f);
  EXPECT_EQ(muf::RanNorm(), x1 * f);  // the kept one, drawing nothing
  EXPECT_EQ(muf::NextRandom(), uniform[used]);
}

TEST(RandomStream, EachLibraryKeepsItsOwnDeviateAndARestartClearsThemAll) {
  muf::KeptDeviate other;
  muf::RestartRandom(3);
  muf::RanNorm(other);
  EXPECT_TRUE(other.Waiting());
  const double next = muf::NextRandom();
  muf::RestartRandom(3);
  // With its own slot empty, this call draws a fresh pair just as RanNorm(other) did, so the next
  // uniform matches.
  muf::RanNorm();
  EXPECT_EQ(muf::NextRandom(), next);  // this library's own deviate was not the other's
  muf::RanNorm();                      // leaves a deviate kept here
  muf::RanNorm(other);
  // RestartRandom empties every KeptDeviate, other libraries' ones included.
  muf::RestartRandom(3);
  EXPECT_FALSE(other.Waiting());
}

TEST(RandomStream, DeviatesFollowTheirDistributions) {
  muf::RestartRandom(1);
  // With 40000 draws the standard error of the normal mean is 1 / sqrt(40000) = 0.005, so 0.02
  // allows four standard errors.
  constexpr int kDraws = 40000;
  double sum = 0;
  double squares = 0;
  for (int i = 0; i < kDraws; ++i) {
    const double z = muf::RanNorm();
    sum += z;
    squares += z * z;
  }
  EXPECT_NEAR(sum / kDraws, 0, 0.02);
  EXPECT_NEAR(squares / kDraws, 1, 0.03);

  sum = squares = 0;
  for (int i = 0; i < kDraws; ++i) {
    // The two arguments are the mean and standard deviation of the lognormal values themselves, as
    // the checks below show.
    const double x = muf::RanLogNorm(2, 0.5);
    ASSERT_GT(x, 0);
    sum += x;
    squares += x * x;
  }
  const double mean = sum / kDraws;
  EXPECT_NEAR(mean, 2, 0.01);
  EXPECT_NEAR(std::sqrt(squares / kDraws - mean * mean), 0.5, 0.01);

  for (int i = 0; i < 1000; ++i) {
    const double u = muf::RanUnifrom(-1, 3);
    ASSERT_GE(u, -1);
    ASSERT_LT(u, 3);
  }
  EXPECT_EQ(ErrorOf([] { muf::RanLogNorm(0, 1); }), 11);
  muf::KeptDeviate kept;
  // A mean of -1 raises 5, yet the deviate drawn first remains kept.
  EXPECT_EQ(ErrorOf([&] { muf::RanLogNorm(-1, 1, kept); }), 5);
  EXPECT_TRUE(kept.Waiting());  // the normal deviate was drawn before the logarithm failed
}

TEST(NoValueSaved, StandsForValuesNeverEntered) {
  // Without an entry any value becomes the "No value saved" text; with one, the value passes
  // through, and IsNoValueSaved recognises the marker.
  EXPECT_EQ(muf::ValueOrNoValueSaved(5L, false), Value(std::string("No value saved")));
  EXPECT_EQ(muf::ValueOrNoValueSaved(true, true), Value(true));
  EXPECT_EQ(muf::ValueOrNoValueSaved(2.5, true), Value(2.5));
  EXPECT_TRUE(muf::IsNoValueSaved(muf::ValueOrNoValueSaved(Value(), false)));
}

TEST(ExportSaveDialog, DeletesAnExistingChosenFile) {
  testsupport::TempDir dir;
  testsupport::FileDialogs dialogs;
  const std::string file = dir.File("table.csv");
  std::ofstream(file) << "old";
  dialogs.Choose(file);
  // An existing file that is chosen is deleted, and its name is returned.
  EXPECT_EQ(muf::GetSaveFileName(Value(std::string("results.csv"))), file);
  EXPECT_FALSE(std::filesystem::exists(file));
  const platform::FileDialogRequest& request = dialogs.Shown().at(0);
  EXPECT_TRUE(request.save);
  EXPECT_TRUE(request.overwritePrompt);
  EXPECT_EQ(request.initialName, "results.csv");
  EXPECT_EQ(request.filter,
            "All Files (*.*)|*.*|Comma Delimited (*.csv)|*.csv|Data Files (*.dat)|*.dat");
  // The index is counted from 1, so 2 selects the comma delimited entry.
  EXPECT_EQ(request.filterIndex, 2);

  std::ofstream(file) << "old";
  dialogs.Cancel();
  // Cancelling returns an empty name and leaves the file where it is.
  EXPECT_EQ(muf::GetSaveFileName(), "");
  EXPECT_TRUE(std::filesystem::exists(file));

  // What is no file (here a named pipe) is never deleted.
  const testsupport::NamedPipe pipe(dir.File("pipe.csv"));
  dialogs.Choose(pipe.Path());
  EXPECT_EQ(muf::GetSaveFileName(), pipe.Path());
  EXPECT_TRUE(std::filesystem::is_fifo(pipe.Path()));
}

// Two boxes in a shown window, which is active before any focus check; the focus starts in the
// first one.
class TextBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window_);
    first_ = new QLineEdit(QStringLiteral("first"), &window_);
    second_ = new QLineEdit(QStringLiteral("12.5"), &window_);
    layout->addWidget(first_);
    layout->addWidget(second_);
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    first_->setFocus();
    QApplication::processEvents();
  }

  testsupport::MessageBoxes boxes_;
  QWidget window_;
  QLineEdit* first_ = nullptr;
  QLineEdit* second_ = nullptr;
};

TEST_F(TextBoxes, RudeMessageWarnsThenSelectsTheOffendingText) {
  // The box takes the focus only once events are processed, after the warning was shown.
  muf::RudeMessage(second_, "Must be a valid number");
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().prompt, "Must be a valid number");
  EXPECT_EQ(boxes_.Last().title, "Input entry error");
  EXPECT_EQ(boxes_.Last().buttons, platform::box::OkOnly + platform::box::Exclamation);
  QApplication::processEvents();
  EXPECT_TRUE(second_->hasFocus());
  EXPECT_EQ(second_->selectedText(), QStringLiteral("12.5"));
}

TEST_F(TextBoxes, HighlightTextSelectsWithoutMovingTheFocus) {
  // The text is selected while the focus stays in the first box.
  muf::HighlightText(second_);
  EXPECT_TRUE(first_->hasFocus());
  EXPECT_EQ(second_->selectedText(), QStringLiteral("12.5"));
}

// A long number in a narrow box reads by its leading digits: when the program fills the box, when
// the box takes the focus with its text selected, and when the user leaves it.
TEST_F(TextBoxes, ALongNumberShowsItsStart) {
  muf::HighlightOnFocus(second_);
  second_->setFixedWidth(60);
  second_->setText(QStringLiteral("4.49980967033027"));
  QApplication::processEvents();
  EXPECT_EQ(second_->cursorPosition(), 0);
  muf::HighlightText(second_);
  EXPECT_EQ(second_->selectedText(), QStringLiteral("4.49980967033027"));
  EXPECT_EQ(second_->cursorPosition(), 0);
  second_->setFocus();
  QTest::keyClick(second_, Qt::Key_End);
  first_->setFocus();
  QApplication::processEvents();
  // Leaving the box brings the cursor back to the start after End had moved it to the end.
  EXPECT_EQ(second_->cursorPosition(), 0);
}

TEST_F(TextBoxes, ABoxCanSelectItsTextWheneverItGetsTheFocus) {
  muf::HighlightOnFocus(second_);
  // Clearing the selection first shows that the click is what selects the text.
  second_->deselect();
  QTest::mouseClick(second_, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(second_->hasFocus());
  EXPECT_EQ(second_->selectedText(), QStringLiteral("12.5"));
}

}  // namespace
