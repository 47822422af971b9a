/*
 * Tests the progress object and its window: the hours-minutes-seconds text, the elapsed and
 * remaining times measured against a clock the test sets, Cancel, out-of-range values and the
 * caption. A value of 0 starts a run and shows the window, and later values update it. Reaching
 * the maximum or leaving the range unloads the window. ShownWindow finds the window among the
 * application's top-level widgets, and TearDown hands the clock back to the system.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "platform/Clock.h"
#include "results/clsProgress.h"
#include "results/frmProgress.h"
#include "results/tests/ResultsTestSupport.h"
#include "testsupport/Raised.h"
#include "testsupport/Screenshot.h"

namespace {

using progresstime::HoursMinutesSeconds;

// Turns seconds since midnight into a clock time for SetClockForTesting; for example, 3725.6 gives
// hour 1, minute 2 and the remaining 5.6 as the second.
platform::LocalDateTime At(double secondsSinceMidnight) {
  platform::LocalDateTime when;
  when.hour = static_cast<int>(secondsSinceMidnight / 3600);
  when.minute = static_cast<int>((secondsSinceMidnight - 3600 * when.hour) / 60);
  when.second = secondsSinceMidnight - 3600 * when.hour - 60 * when.minute;
  return when;
}

// Returns the first visible progress window, or null when none is shown.
results::frmProgress* ShownWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* window = qobject_cast<results::frmProgress*>(widget);
    if (window && window->isVisible()) return window;
  }
  return nullptr;
}

class Progress : public ::testing::Test {
 protected:
  void TearDown() override { platform::SetClockForTesting(std::nullopt); }
  std::string Log() const { return resultstests::Log(); }

  testsupport::DriveC drive_;
};

TEST(ProgressTime, WritesHoursMinutesSecondsWithinADay) {
  // Times wrap within a day and drop their fractions. 90000 reads as one hour, 3e9 leaves 19200
  // seconds (05:20:00) after whole days, and a negative time reads as zero.
  const std::pair<float, const char*> cases[] = {
      {0, "00:00:00"},     {3725.6F, "01:02:05"}, {86399.9F, "23:59:59"},
      {90000, "01:00:00"}, {-5, "00:00:00"},      {3e9F, "05:20:00"},
  };
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(HoursMinutesSeconds(seconds), text) << seconds;
}

TEST_F(Progress, EstimatesTheTimeLeftFromTheSetClock) {
  clsProgress progress;
  progress.Max(100);
  platform::SetClockForTesting(At(1000));
  progress.Value(0);
  results::frmProgress* window = ShownWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Progress..."));
  EXPECT_EQ(window->lblTimeElapsed->text(), QStringLiteral("Time elapsed: 00:00:00"));
  // No estimate can be made at value 0, so this label is empty.
  EXPECT_EQ(window->lblTimeLeft->text(), QString());

  platform::SetClockForTesting(At(1050));
  progress.Value(25);
  EXPECT_EQ(window->lblTimeElapsed->text(), QStringLiteral("Time elapsed: 00:00:50"));
  // Fifty seconds were spent on 25 of 100 steps, so the other 75 at the same rate take 150
  // seconds.
  EXPECT_EQ(window->lblTimeLeft->text(), QStringLiteral("Estimated time left: 00:02:30"));
  EXPECT_EQ(progress.Value(), 25);

  // A new start resets the elapsed time; the estimate stays until the next step.
  progress.Value(0);
  EXPECT_EQ(window->lblTimeElapsed->text(), QStringLiteral("Time elapsed: 00:00:00"));
  EXPECT_EQ(window->lblTimeLeft->text(), QStringLiteral("Estimated time left: 00:02:30"));

  // Past midnight.
  platform::SetClockForTesting(At(86390));
  // A start at 86390 and a clock at 10 are taken as 20 seconds apart across midnight; at half
  // done, another 20 remain.
  progress.Value(0);
  platform::SetClockForTesting(At(10));
  progress.Value(50);
  EXPECT_EQ(window->lblTimeElapsed->text(), QStringLiteral("Time elapsed: 00:00:20"));
  EXPECT_EQ(window->lblTimeLeft->text(), QStringLiteral("Estimated time left: 00:00:20"));

  // A quick run at 60 %: a fraction of a second left still reads as some time left.
  platform::SetClockForTesting(At(2000));
  progress.Value(0);
  platform::SetClockForTesting(At(2000.4));
  progress.Value(60);
  // 0.4 seconds for 60 of 100 steps leaves about 0.27 seconds, which is shown as one second rather
  // than zero.
  EXPECT_EQ(window->lblTimeLeft->text(), QStringLiteral("Estimated time left: 00:00:01"));

  progress.Value(100);
  // Reaching the maximum unloads the window, and none of these steps logs an error.
  EXPECT_FALSE(progress.WindowLoaded());
  EXPECT_EQ(Log(), "");
}

TEST_F(Progress, CancelStopsTheRunAndIsClearedByTheNextStart) {
  clsProgress progress;
  progress.Max(10);
  progress.Value(0);
  EXPECT_FALSE(progress.CancelPressed());
  ShownWindow()->cmdCancel->click();
  EXPECT_TRUE(progress.CancelPressed());
  // After Cancel, the next Value call unloads the window, while CancelPressed keeps reading true.
  progress.Value(1);
  EXPECT_FALSE(progress.WindowLoaded());
  EXPECT_TRUE(progress.CancelPressed());
  // The next run starts without the old Cancel.
  progress.Max(10);
  progress.Value(0);
  EXPECT_TRUE(progress.WindowVisible());
  EXPECT_FALSE(progress.CancelPressed());
}

TEST_F(Progress, OutOfRangeValuesCloseTheWindowAndAreOnlyLogged) {
  clsProgress progress;
  // Only Max refuses bad input by raising.
  EXPECT_EQ(testsupport::RaisedBy([&] { progress.Max(0); }).text, "Maximum must be greater than 0");
  progress.Max(1);
  progress.Value(0);
  EXPECT_TRUE(progress.WindowVisible());
  // A value above the maximum, like one below 0, closes the window and is logged rather than
  // raised; the logged message names the maximum in force at the time.
  progress.Value(2);
  EXPECT_FALSE(progress.WindowLoaded());
  progress.Max(5);
  progress.Value(-1);
  EXPECT_EQ(resultstests::Count(Log(), "100 Value must be greater than 0 and smaller than "), 2u);
  EXPECT_EQ(resultstests::Count(Log(),
                                "smaller than 5 in PROPERTY LET Value of clsProgress "
                                "(Kestova.dll)"),
            1u);
}

TEST_F(Progress, ACaptionLastsUntilTheWindowIsUnloaded) {
  clsProgress progress;
  progress.Caption("Searching for the SSB reference point");
  progress.Max(2);
  progress.Value(0);
  EXPECT_EQ(progress.Caption(), "Searching for the SSB reference point");
  progress.Value(2);
  // Unloading at the maximum restores the default caption.
  EXPECT_EQ(progress.Caption(), "Progress...");
}

TEST_F(Progress, RendersTheWindowToPng) {
  const QString folder = QStringLiteral(KESTOVA_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  clsProgress progress;
  progress.Max(100);
  platform::SetClockForTesting(At(1000));
  progress.Value(0);
  // 3725.6 seconds at 40 of 100 steps show an elapsed time of 01:02:05 in the picture.
  platform::SetClockForTesting(At(4725.6));
  progress.Value(40);
  results::frmProgress* window = ShownWindow();
  ASSERT_NE(window, nullptr);
  const QImage shot = testsupport::Grab(*window);
  EXPECT_TRUE(shot.save(folder + QStringLiteral("/results_frmProgress.png")));
}

}  // namespace
