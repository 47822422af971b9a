#pragma once
#include <QDialog>
#include <string>

#include "platform/Registry.h"

class QFrame;
class QLabel;
class QPushButton;

// The About box: program, version, what it calculates, credits, and the citation on request.
class frmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit frmAbout(QWidget* parent = nullptr);

  // Starts the system information tool, or says that there is none.
  void StartSysInfo();
  // A registry value as text; false and an empty Result when it cannot be read.
  bool GetKeyValue(platform::RegistryRoot Root, const std::string& KeyPath,
                   const std::string& ValueName, std::string& Result);

  QLabel* lblVersion;
  QLabel* picIcon;
  QLabel* lblDescription;
  QFrame* Line1;
  QLabel* lblDisclaimer;
  QPushButton* cmdCitation;
  QPushButton* cmdOK;

 private:
  void Form_Load();
  void cmdCitation_Click();
};
