/*
 * Builds and runs the check boxes and fraction text boxes of the reference-point dialogs. Bind
 * pairs each DoFlag or Fraction with its control in a BoundChoice. ShowChoices puts the entered
 * values on the controls, remembers the texts and runs the dialog modally; on OK it either reports
 * no change or stores every control back. AddTargetRows lays out the three biomass rows, and
 * EnableWith ties each text box to its check box, so putting an unchecked value in PutEntered also
 * disables the text box.
 */
#include "equilibrium/EquilibriumForms.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>

#include "equilibrium/BiomassTargets.h"
#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "parameters/DialogSupport.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/Modal.h"
#include "platform/Numbers.h"

namespace equilibrium {
namespace {

// 0 maps to unchecked and 1 to checked; any other value shows grayed, mirroring CheckValueOf.
void PutCheckValue(QCheckBox& box, long check) {
  box.setCheckState(check == 0 ? Qt::Unchecked : check == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

// The one conversion of a typed fraction, shared by the check and by storing.
std::optional<double> Typed(const QLineEdit& box) {
  return platform::ParseUserNumber(box.text().toStdString());
}

// A choice never entered leaves its control as designed: checked, or an empty text box. Texts are
// remembered only after all values are put, so Unchanged compares with what the dialog opened
// with.
void PutEntered(std::vector<BoundChoice>& controls) {
  for (BoundChoice& c : controls) {
    if (c.flag != nullptr && c.flag->entered) PutCheckValue(*c.check, c.flag->check);
    if (c.fraction != nullptr && c.fraction->entered) {
      c.text->setText(QString::fromStdString(platform::FormatUserNumber(c.fraction->value, 15)));
    }
  }
  for (BoundChoice& c : controls) {
    if (c.text != nullptr) c.remembered = c.text->text();
  }
}

// A check box is compared with the flag's held value and a text with its remembered one; the first
// difference ends the scan.
bool Unchanged(const std::vector<BoundChoice>& controls) {
  for (const BoundChoice& c : controls) {
    if (c.flag != nullptr && CheckValueOf(*c.check) != c.flag->check) return false;
    if (c.text != nullptr && c.text->text() != c.remembered) return false;
  }
  return true;
}

void StoreAll(const std::vector<BoundChoice>& controls, const errors::TrapSite& site) {
  for (const BoundChoice& c : controls) {
    // A grayed box (2) stores as on, since any nonzero value counts as true.
    if (c.flag != nullptr) c.flag->Set(CheckValueOf(*c.check) != 0);
    if (c.fraction != nullptr) {
      // Each fraction is converted under its own trap. Text that is no number, an empty one
      // included, is logged, that fraction keeps its number, and the remaining controls are still
      // stored.
      errors::RunTrapped(site, [&] {
        const std::optional<double> number = Typed(*c.text);
        if (!number) throw RaisedError(13, "Type mismatch");
        c.fraction->Set(*number);
      });
    }
  }
}

}  // namespace

BoundChoice Bind(DoFlag& flag, QCheckBox* check) {
  BoundChoice bound;
  bound.flag = &flag;
  bound.check = check;
  return bound;
}

BoundChoice Bind(Fraction& fraction, QLineEdit* text) {
  BoundChoice bound;
  bound.fraction = &fraction;
  bound.text = text;
  return bound;
}

QCheckBox* ChoiceBox(QWidget* parent, const char* name, const char* caption, const QRect& place) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(place);
  box->setChecked(true);
  return box;
}

QLineEdit* FractionBox(QWidget* parent, const char* name, const QRect& place) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(place);
  modUsefulFunctions::HighlightOnFocus(box);
  return box;
}

void EnableWith(QCheckBox* choice, QLineEdit* box) {
  // stateChanged fires only on a change, so a box created checked stays enabled until a state is
  // put on it.
  QObject::connect(choice, &QCheckBox::stateChanged, box, [box](int state) {
    if (state == Qt::Checked) box->setEnabled(true);
    if (state == Qt::Unchecked) box->setEnabled(false);
  });
}

long CheckValueOf(const QCheckBox& box) {
  switch (box.checkState()) {
    case Qt::Unchecked:
      return 0;
    case Qt::Checked:
      return 1;
    default:
      return 2;
  }
}

bool IsFractionValid(QLineEdit* box, const char* middle, const errors::TrapSite& site) {
  // Starts false, so an error thrown before the test is reached leaves the box invalid.
  bool valid = false;
  errors::RunTrapped(site, [&] {
    if (!box->isEnabled()) {
      valid = true;
      return;
    }
    const std::optional<double> number = Typed(*box);
    valid = number && *number >= 0 && *number <= 1;
    if (!valid) {
      modUsefulFunctions::RudeMessage(
          box, std::string("Outside range or not a number: 0") + middle + "1");
    }
  });
  return valid;
}

TargetRows AddTargetRows(QWidget* parent, int left, int top) {
  using dialogs::TwipRect;
  // The check box ends 120 twips left of the fraction column: with left 240 it is 3000 - 120 - 240
  // = 2640 wide.
  const int wide = kFractionLeft - 120 - left;
  TargetRows rows{};
  rows.chkDoSSBTarget =
      ChoiceBox(parent, "chkDoSSBTarget", "SSB / initial", TwipRect(left, top, wide, 315));
  rows.txtSSBTarget = FractionBox(parent, "txtSSBTarget", TwipRect(kFractionLeft, top, 975, 315));
  rows.chkDoFishableBiomassTarget =
      ChoiceBox(parent, "chkDoFishableBiomassTarget", "Fishable biomass / initial",
                TwipRect(left, top + 420, wide, 315));
  rows.txtFishableBiomassTarget =
      FractionBox(parent, "txtFishableBiomassTarget", TwipRect(kFractionLeft, top + 420, 975, 315));
  rows.chkDoTotalBiomassTarget =
      ChoiceBox(parent, "chkDoTotalBiomassTarget", "Total biomass / initial",
                TwipRect(left, top + 840, wide, 315));
  rows.txtTotalBiomassTarget =
      FractionBox(parent, "txtTotalBiomassTarget", TwipRect(kFractionLeft, top + 840, 975, 315));
  // Connected after the boxes are made, so their designed checked state never reaches the handler.
  EnableWith(rows.chkDoSSBTarget, rows.txtSSBTarget);
  EnableWith(rows.chkDoFishableBiomassTarget, rows.txtFishableBiomassTarget);
  EnableWith(rows.chkDoTotalBiomassTarget, rows.txtTotalBiomassTarget);
  return rows;
}

void ShowHelp(long context, const char* form) {
  modUsefulFunctions::ShowDialogHelp(kHelpFile, context, "Help could not be displayed", form,
                                     kDeliverable);
}

short ShowChoices(QDialog& form, const bool& mblnOK, std::vector<BoundChoice>& controls,
                  bool complete, const errors::TrapSite& site) {
  PutEntered(controls);
  platform::RunModal(form);
  // Cancel stores nothing, whatever was typed.
  if (!mblnOK) return 0;
  // When the choices were incomplete, everything is stored even if untouched, so each stored
  // control's choice becomes entered, and 2 is returned.
  if (complete && Unchanged(controls)) return 3;
  StoreAll(controls, site);
  return 2;
}

}  // namespace equilibrium

void BiomassTargets::BindTargets(std::vector<equilibrium::BoundChoice>& controls,
                                 const equilibrium::TargetRows& rows) {
  using equilibrium::Bind;
  // Each Do flag is pushed before its fraction; PutEntered and StoreAll walk the controls in this
  // order.
  controls.push_back(Bind(doSSBTarget_, rows.chkDoSSBTarget));
  controls.push_back(Bind(ssbTarget_, rows.txtSSBTarget));
  controls.push_back(Bind(doFishableBiomassTarget_, rows.chkDoFishableBiomassTarget));
  controls.push_back(Bind(fishableBiomassTarget_, rows.txtFishableBiomassTarget));
  controls.push_back(Bind(doTotalBiomassTarget_, rows.chkDoTotalBiomassTarget));
  controls.push_back(Bind(totalBiomassTarget_, rows.txtTotalBiomassTarget));
}
