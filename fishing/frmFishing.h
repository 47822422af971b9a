#pragma once
#include <QDialog>

class QListWidget;
class QPushButton;

// The choice of the kind of fishing mortality. It knows the kinds only by their types.
class frmFishing : public QDialog {
  Q_OBJECT

 public:
  explicit frmFishing(QWidget* parent = nullptr);

  // True only after OK with a kind selected.
  bool mblnOK = false;

  // Selects the kind of that type; 0 selects nothing. A type not in the list raises object-error
  // base + 2305 and changes nothing.
  void MortalityType(long type);
  long MortalityType() const { return type_; }

  QListWidget* lstMortalityTypes;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 private:
  void cmdOK_Click();

  long type_ = 0;
};
