#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Jensen's estimator: K in a plain text box. It stores nothing into the component;
// clsJensenNaturalMortality::Show fills it and reads it back.
class frmJensenNaturalMortality : public QDialog {
  Q_OBJECT

 public:
  explicit frmJensenNaturalMortality(QWidget* parent = nullptr);

  // True only after OK with a valid K.
  bool mblnOK = false;

  // K must be a number from 0.01 to 25; otherwise the user is told and the box selected.
  bool IsKValid();

  QLabel* lblK;
  QLineEdit* txtK;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;
};
