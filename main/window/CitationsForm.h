#pragma once
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The program's citation, readable but not editable.
class CitationsForm : public QDialog {
  Q_OBJECT

 public:
  explicit CitationsForm(QWidget* parent = nullptr);

  QPlainTextEdit* Text1;
  QPushButton* cmdOK;
};
