#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <fstream>
#include <string>

#include "errors/ErrorLogging.h"
#include "parameters/PairArray.h"
#include "parameters/clsRWParameters.h"
#include "testsupport/Seams.h"

namespace fishingtest {

// A temporary parameter file and the day's error log, both in fresh folders.
class Files {
 public:
  std::string File(const std::string& name = "params.txt") const { return dir_.File(name); }
  std::string Log() const { return testsupport::ReadAll(ErrorLogging::TodaysLogPath()); }
  // Writes a block of (key, value) pairs after its name.
  void WriteBlock(const std::string& file, const std::string& name,
                  std::initializer_list<std::pair<const char*, Value>> pairs) const {
    PairArray block(static_cast<int>(pairs.size()) + 1);
    block.Set(1, std::string("Name"), name);
    int row = 2;
    for (const auto& [key, value] : pairs) block.Set(row++, std::string(key), value);
    clsRWParameters().WriteParameters(block, file);
  }
  // The first `count` pairs of a block, as written.
  PairArray Block(const std::string& file, const std::string& name, long count) const {
    return clsRWParameters().ReadParameters(name, count, file);
  }

 private:
  testsupport::DriveC drive_;
  testsupport::TempDir dir_;
};

// A box the dialog filled shows its whole number, read from its first digit.
inline void ExpectWholeNumberShown(QLineEdit& box) {
  QApplication::processEvents();
  EXPECT_EQ(box.cursorPosition(), 0) << box.objectName().toStdString();
  // The text, the frame and the margins of a line edit.
  EXPECT_LE(box.fontMetrics().horizontalAdvance(box.text()) + 10, box.width())
      << box.objectName().toStdString() << ": " << box.text().toStdString();
}

}  // namespace fishingtest
