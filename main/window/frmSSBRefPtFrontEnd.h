#pragma once
#include <QDialog>
#include <optional>
#include <string>

#include "main/drivers/SSBRefPtFrontEnd.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the target probability X, the SSB ratio Y and the number of years N of the transient
// SSB reference point and checks them. The Warn variant (frmSSBWarn) differs only in its row
// labels, the place of its boxes and its help topic.
class frmSSBRefPtFrontEnd : public QDialog {
  Q_OBJECT

 public:
  enum class Variant { FrontEnd, Warn };
  explicit frmSSBRefPtFrontEnd(QWidget* parent = nullptr, Variant variant = Variant::FrontEnd);

  // True once OK closed the dialog with three valid entries.
  bool Continue() const { return continue_; }
  void Continue(bool value) { continue_ = value; }
  // Each is stored by OK as soon as its box passes, even when another box fails.
  double SSBRefTargetProb() const { return targetProb_; }
  void SSBRefTargetProb(double value) { targetProb_ = value; }
  double SSBRefSSBRatio() const { return ssbRatio_; }
  void SSBRefSSBRatio(double value) { ssbRatio_ = value; }
  short SSBRefYears() const { return years_; }
  void SSBRefYears(short value) { years_ = value; }

  QLabel* Label1;
  QLabel* Label3;
  QFrame* Line1;
  QLabel* Label2;
  QLineEdit* txtTargetProbability;
  QLabel* Label4;
  QLineEdit* txtSSBratio;
  QLabel* Label5;
  QLineEdit* txtYears;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 private:
  void cmdOK_Click();
  // Shows the box's message when its entry is refused; true when the entry is valid.
  bool CheckNumeric(const QLineEdit* text, int box, double minimum, double maximum);

  long helpContext_;
  bool continue_ = false;
  double targetProb_ = 0;
  double ssbRatio_ = 0;
  short years_ = 0;
};

// Shows the input dialog modally. The entries after OK with three valid entries; nothing after
// Cancel or the close box.
std::optional<SSBRefPtInputs> AskSSBRefPtInputs();
