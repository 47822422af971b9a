#pragma once
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <memory>
#include <string>

#include "main/tests/ModelTestSupport.h"
#include "main/window/frmSimpleModel.h"
#include "testsupport/Seams.h"

namespace mainwindow {

// A freshly started, shown main window with every box, file dialog and help request answered
// through the seams.
class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    // Closing the window in a test must not end the test program's event handling.
    QApplication::setQuitOnLastWindowClosed(false);
    window_ = std::make_unique<frmSimpleModel>();
    window_->show();
  }

  frmSimpleModel& Window() { return *window_; }
  clsSimpleModel& Model() { return window_->Model(); }
  QAction* Item(const char* name) {
    auto* item = window_->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(item, nullptr) << name;
    return item;
  }
  // Chooses the menu item as a user would.
  void Choose(const char* name) {
    if (QAction* item = Item(name)) item->trigger();
    QApplication::processEvents();
  }
  std::string Caption() const { return window_->windowTitle().toStdString(); }
  std::string Status() const { return window_->StatusText(); }
  bool FixedTicked() { return Item("mnuParametersNaturalMortalityFixed")->isChecked(); }
  bool PaulyTicked() { return Item("mnuParametersNaturalMortalityPauly")->isChecked(); }

  // Saves a complete parameter set (species Cod) through File > Save parameters.
  std::string SaveConsistentSet(const std::string& name) {
    modeltest::Consistent(Model());
    const std::string file = dir_.File(name);
    files_.Choose(file);
    Choose("mnuFileSaveParameters");
    return file;
  }

  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  testsupport::FileDialogs files_;
  testsupport::HelpRequests help_;
  testsupport::TempDir dir_;
  std::unique_ptr<frmSimpleModel> window_;
};

}  // namespace mainwindow
