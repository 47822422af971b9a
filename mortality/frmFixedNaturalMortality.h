#pragma once
#include <QDialog>

class QPushButton;
class ctrDualval;

// The fixed natural mortality rate in one entry control. It stores nothing into the component;
// clsFixedNaturalMortality::Show fills it and reads it back.
class frmFixedNaturalMortality : public QDialog {
  Q_OBJECT

 public:
  explicit frmFixedNaturalMortality(QWidget* parent = nullptr);

  // True only after OK with a valid rate.
  bool mblnOK = false;

  // The entry control's own check, which tells the user what is wrong.
  bool IsFixedMValid();

  ctrDualval* ctrFixedM;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 private:
  void cmdOK_Click();
};
