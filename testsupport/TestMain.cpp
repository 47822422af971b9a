#include <gtest/gtest.h>

#include <QApplication>

#include "platform/Testing.h"
#include "testsupport/Seams.h"

namespace {

// An assertion inside a responder that never ran proves nothing, so a test that leaves a queued
// answer unused fails.
class UnusedAnswerCheck : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo& /*info*/) override {
    for (const std::string& unused : testsupport::TakeUnusedAnswers()) {
      ADD_FAILURE() << "Queued but unused: " << unused;
    }
  }
};

}  // namespace

// One QApplication for every test of an executable; nothing may wait for a person.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvanta"));
  platform::SetTestingMode(true);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new UnusedAnswerCheck);
  return RUN_ALL_TESTS();
}
