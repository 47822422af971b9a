#pragma once
#include <QDialog>

#include "mortality/clsNaturalMortality.h"

class QListWidget;
class QPushButton;

// The choice of the natural-mortality method. It knows the methods only by their types.
class frmNaturalMortality : public QDialog {
  Q_OBJECT

 public:
  explicit frmNaturalMortality(QWidget* parent = nullptr);

  // True only after OK with a method selected.
  bool mblnOK = false;

  // Selects the method of that type; 0 selects nothing, an unknown type is logged.
  void MortalityType(NaturalMortalityTypes type);
  NaturalMortalityTypes MortalityType() const { return type_; }

  QListWidget* lstMortalityTypes;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 private:
  void LoadMortalityList();
  void cmdOK_Click();

  NaturalMortalityTypes type_ = mrtMTNone;
};
