#pragma once
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <memory>
#include <string>

#include "main/model/tests/ModelTestSupport.h"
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

  // F1 in the dialog opens the page that its Help button opens.
  void ExpectF1OpensThePageOfTheHelpButton(QDialog& dialog) {
    SCOPED_TRACE(dialog.objectName().toStdString());
    const std::size_t before = help_.Shown().size();
    QWidget* focus = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
    QTest::keyClick(focus, Qt::Key_F1);
    ASSERT_EQ(help_.Shown().size(), before + 1) << "F1 opened no help";
    testsupport::Click(dialog, "cmdHelp");
    ASSERT_EQ(help_.Shown().size(), before + 2);
    const platform::HelpRequest& byKey = help_.Shown()[before];
    const platform::HelpRequest& byButton = help_.Shown()[before + 1];
    EXPECT_EQ(byKey.helpFile, byButton.helpFile);
    EXPECT_EQ(byKey.command, byButton.command);
    EXPECT_EQ(byKey.context, byButton.context);
  }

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
