#pragma once
#include <QString>
#include <vector>

#include "equilibrium/ReferenceChoices.h"

class QCheckBox;
class QDialog;
class QLineEdit;
class QRect;
class QWidget;

namespace equilibrium {

// A check box of a reference-point dialog, checked as designed.
QCheckBox* ChoiceBox(QWidget* parent, const char* name, const char* caption, const QRect& place);
// A fraction's text box, empty and enabled as designed, selecting its text when it gets the focus.
QLineEdit* FractionBox(QWidget* parent, const char* name, const QRect& place);
// Checking the box enables the text box and unchecking disables it; grayed leaves it as it is.
void EnableWith(QCheckBox* choice, QLineEdit* box);

long CheckValueOf(const QCheckBox& box);

// Disabled boxes pass. An enabled one must hold a number from 0 to 1; otherwise the input-error
// box shows "Outside range or not a number: 0" + middle + "1". An error inside the check is
// logged under the site and the box counts as invalid.
bool IsFractionValid(QLineEdit* box, const char* middle, const errors::TrapSite& site);

// One control of a reference-point dialog and the choice it edits: a flag with its check box or
// a fraction with its text box.
struct BoundChoice {
  DoFlag* flag = nullptr;
  QCheckBox* check = nullptr;
  Fraction* fraction = nullptr;
  QLineEdit* text = nullptr;
  QString remembered;
};
BoundChoice Bind(DoFlag& flag, QCheckBox* check);
BoundChoice Bind(Fraction& fraction, QLineEdit* text);

// The three biomass-target rows that both reference-point dialogs show, 420 twips apart.
struct TargetRows {
  QCheckBox* chkDoSSBTarget = nullptr;
  QLineEdit* txtSSBTarget = nullptr;
  QCheckBox* chkDoFishableBiomassTarget = nullptr;
  QLineEdit* txtFishableBiomassTarget = nullptr;
  QCheckBox* chkDoTotalBiomassTarget = nullptr;
  QLineEdit* txtTotalBiomassTarget = nullptr;
};
// The column of the fractions' text boxes, wide enough beside the longest caption.
inline constexpr int kFractionLeft = 3000;
// `left` and `top` place the first check box; each check box reaches up to the text boxes.
TargetRows AddTargetRows(QWidget* parent, int left, int top);

// A Help button's request for the dialog's topic in this library's help file.
void ShowHelp(long context, const char* form);

// Puts each entered choice on its control in order, shows the dialog, and stores every control
// back in order when OK changed something or the choices were incomplete (`complete` false).
// 0 cancelled, 2 altered, 3 not changed. A text that does not convert is logged under the site
// and leaves its fraction as it was.
short ShowChoices(QDialog& form, const bool& mblnOK, std::vector<BoundChoice>& controls,
                  bool complete, const errors::TrapSite& site);

}  // namespace equilibrium
