#pragma once
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The fishery description dialog. clsFishery::Show fills it and reads it back.
class frmFishery : public QDialog {
  Q_OBJECT

 public:
  explicit frmFishery(QWidget* parent = nullptr);

  // True only after OK with valid entries.
  bool mblnOK = false;

  bool IsSpeciesValid();
  bool IsDescriptionValid();

  // The description's lines are held with CR LF, as the parameter file keeps them.
  std::string DescriptionText() const;
  void DescriptionText(const std::string& text);

  QLineEdit* txtSpecies;
  QPlainTextEdit* txtDescription;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 private:
  void cmdOK_Click();
};
