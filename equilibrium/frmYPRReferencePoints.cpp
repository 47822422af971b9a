/*
 * Edits the per-recruit reference-point choices for clsYPRReferencePoints: maximum
 * yield-per-recruit, F0.1, F0.x with its fraction box, and the shared target rows.
 * clsYPRReferencePoints::Show binds each held property to its control and passes them to
 * equilibrium::ShowChoices, whose result it returns. OK accepts only when the F0.x fraction and
 * the SSB, fishable biomass and total biomass targets pass IsFractionValid. They are checked in
 * that order inside one error trap.
 */
#include "equilibrium/frmYPRReferencePoints.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "equilibrium/EquilibriumForms.h"
#include "equilibrium/clsYPRReferencePoints.h"
#include "errors/Trap.h"
#include "parameters/DialogSupport.h"

namespace {

constexpr const char* kForm = "frmYPRReferencePoints";
// The topic the Help button opens.
constexpr long kHelpContext = 12259;

// Every trap site in this form is reported as a FUNCTION of this form.
errors::TrapSite Site(const char* procedure) {
  return {"FUNCTION", procedure, kForm, equilibrium::kDeliverable};
}

}  // namespace

frmYPRReferencePoints::frmYPRReferencePoints(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using dialogs::TwipRect;
  using equilibrium::ChoiceBox;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Yield-per-recruit reference points"));
  setModal(true);

  chkMSYPerRecruit = ChoiceBox(this, "chkMSYPerRecruit", "Maximum yield-per-recruit",
                               TwipRect(120, 120, 3975, 315));
  chkFNoughtPointOne = ChoiceBox(this, "chkFNoughtPointOne", "F0.1", TwipRect(120, 540, 855, 315));
  chkFNoughtPointX = ChoiceBox(this, "chkFNoughtPointX", "F0.x", TwipRect(120, 960, 735, 315));
  txtFNoughtPointX = equilibrium::FractionBox(this, "txtFNoughtPointX",
                                              TwipRect(equilibrium::kFractionLeft, 960, 975, 315));
  equilibrium::EnableWith(chkFNoughtPointX, txtFNoughtPointX);
  // Assigns the rows that AddTargetRows builds, starting at 120, 1380, into this form's TargetRows
  // base. That base supplies the target boxes, such as txtSSBTarget, that the checks below use.
  static_cast<equilibrium::TargetRows&>(*this) = equilibrium::AddTargetRows(this, 120, 1380);
  cmdOK = dialogs::Button(this, "cmdOK", "OK", TwipRect(120, 2715, 1095, 375));
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", TwipRect(1560, 2715, 1095, 375));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", TwipRect(3000, 2715, 1095, 375));
  setFixedSize(dialogs::Px(4215), dialogs::Px(3195));

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  // Cancel, Esc and the close box only hide the dialog; mblnOK keeps its value.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this, [] { equilibrium::ShowHelp(kHelpContext, kForm); });
}

bool frmYPRReferencePoints::IsNoughtPointXValid() {
  // Each check passes its own box, message text and trap site to IsFractionValid.
  return equilibrium::IsFractionValid(txtFNoughtPointX,
                                      " <= F0.x <= ", Site("IsNoughtPointXValid"));
}

bool frmYPRReferencePoints::IsSSBTargetValid() {
  return equilibrium::IsFractionValid(txtSSBTarget, " <= SSB target <= ", Site("IsSSBTargetValid"));
}

bool frmYPRReferencePoints::IsFishableBiomassTargetValid() {
  return equilibrium::IsFractionValid(txtFishableBiomassTarget, " <= fishable biomass target <= ",
                                      Site("IsFishableBiomassTargetValid"));
}

bool frmYPRReferencePoints::IsTotalBiomassTargetValid() {
  return equilibrium::IsFractionValid(
      txtTotalBiomassTarget, " <= total biomass target <= ", Site("IsTotalBiomassTargetValid"));
}

bool frmYPRReferencePoints::AllInputsValid() {
  bool valid = false;
  // One trap wraps all four checks. && stops at the first refused box, and a raised error leaves
  // valid false, so the dialog stays open.
  errors::RunTrapped(Site("AllInputsValid"), [&] {
    valid = IsNoughtPointXValid() && IsSSBTargetValid() && IsFishableBiomassTargetValid() &&
            IsTotalBiomassTargetValid();
  });
  return valid;
}

void frmYPRReferencePoints::cmdOK_Click() {
  if (AllInputsValid()) {
    mblnOK = true;
    accept();
  }
}

short clsYPRReferencePoints::Show() {
  using equilibrium::Bind;
  frmYPRReferencePoints form(dialogs::DialogOwner());
  // Each Bind pairs a held property with the control that shows it; BindTargets then adds the
  // target rows to the same list.
  std::vector<equilibrium::BoundChoice> controls = {
      Bind(doF0pt1_, form.chkFNoughtPointOne), Bind(doF0ptX_, form.chkFNoughtPointX),
      Bind(value0ptX_, form.txtFNoughtPointX), Bind(doMaximumYPR_, form.chkMSYPerRecruit)};
  BindTargets(controls, form);
  // ShowChoices receives the form, its OK flag, the bound controls and whether every property was
  // already entered.
  return equilibrium::ShowChoices(
      form, form.mblnOK, controls, AllPropertiesEntered(),
      {"FUNCTION", "Show", "clsYPRReferencePoints", equilibrium::kDeliverable});
}
