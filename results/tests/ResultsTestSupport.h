#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

#include "errors/ErrorLogging.h"
#include "results/ResultWindows.h"
#include "testsupport/Raised.h"
#include "testsupport/Screenshot.h"
#include "testsupport/Seams.h"

namespace resultstests {

// Puts the result-window openers back as they were at the end of a test.
class WindowsRestored {
 public:
  WindowsRestored() : saved_(resultwindows::Windows()) {}
  ~WindowsRestored() { resultwindows::Windows() = saved_; }

 private:
  resultwindows::Openers saved_;
};

inline std::string Log() { return testsupport::ReadAll(ErrorLogging::TodaysLogPath()); }

inline std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Levels 1 to n of a curve (slot 0 unused), each value base + level.
inline std::vector<double> Curve(long n, double base) {
  std::vector<double> values(static_cast<std::size_t>(n) + 1, -1.0);
  for (long level = 1; level <= n; ++level) values[static_cast<std::size_t>(level)] = base + level;
  return values;
}

// The call raises error `number` with `text`.
template <typename Call>
void ExpectRaised(Call&& call, long number, const std::string& text) {
  const testsupport::Raised raised = testsupport::RaisedBy(std::forward<Call>(call));
  EXPECT_EQ(raised.number, number);
  EXPECT_EQ(raised.text, text);
}

// The first activation, as when the window is first shown.
inline void Activate(QWidget& form) {
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&form, &activate);
}

// Shows the window, renders it to build/test/screenshots/<file> for a reviewer, and hides it.
inline void Shoot(QWidget& form, const char* file) {
  const QString folder = QStringLiteral(KESTOVA_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  form.show();
  // The charts drop their old axes later; the event loop of a running program does that.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  const QImage shot = testsupport::Grab(form);
  form.hide();
  EXPECT_TRUE(shot.save(folder + QStringLiteral("/") + QString::fromLatin1(file))) << file;
}

}  // namespace resultstests
