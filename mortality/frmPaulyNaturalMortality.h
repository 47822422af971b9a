#pragma once
#include <QDialog>
#include <string>

class QLabel;
class QPushButton;
class QStatusBar;
class ctrDualval;

// The temperature for Pauly's equation, with the growth parameters it uses shown read-only and
// the resulting rate in the status bar. It stores nothing into the component;
// clsPaulyNaturalMortality::Show fills it and reads it back.
class frmPaulyNaturalMortality : public QDialog {
  Q_OBJECT

 public:
  explicit frmPaulyNaturalMortality(QWidget* parent = nullptr);

  // True only after OK with a valid temperature.
  bool mblnOK = false;

  // Only the temperature is asked: Linfinity and K cannot be edited here.
  bool AllInputsValid();
  // The status bar's panel 1 (the label) or 2 (the rate or "ERROR").
  std::string PanelText(int panel) const;

  ctrDualval* ctrTemperature;
  ctrDualval* ctrLinfinity;
  ctrDualval* ctrK;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;
  QStatusBar* staFormulaResult;

 private:
  bool IsTemperatureValid();
  // The rate for the typed numbers, without messages; "ERROR" when they cannot give one.
  void UpdateFormulaResult();
  void cmdOK_Click();

  QLabel* panel1_;
  QLabel* panel2_;
};
