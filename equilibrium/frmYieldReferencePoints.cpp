/*
 * Edits the yield reference-point choices for clsYieldReferencePoints: maximum sustainable yield
 * plus the shared target rows. Show binds the MSY flag and the targets and returns whatever
 * equilibrium::ShowChoices returns. OK accepts only when the SSB, fishable biomass and total
 * biomass targets each pass IsFractionValid, in that order. Unlike the other dialogs shown here,
 * its window can be resized.
 */
#include "equilibrium/frmYieldReferencePoints.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "equilibrium/EquilibriumForms.h"
#include "equilibrium/clsYieldReferencePoints.h"
#include "errors/Trap.h"
#include "parameters/DialogSupport.h"

namespace {

constexpr const char* kForm = "frmYieldReferencePoints";
constexpr long kHelpContext = 11256;

// Takes the kind as well, so cmdOK_Click is reported as a SUB and the checks as FUNCTIONs.
errors::TrapSite Site(const char* kind, const char* procedure) {
  return {kind, procedure, kForm, equilibrium::kDeliverable};
}

}  // namespace

frmYieldReferencePoints::frmYieldReferencePoints(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  using dialogs::TwipRect;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Yield reference points"));
  setModal(true);

  chkDoMSY = equilibrium::ChoiceBox(this, "chkDoMSY", "Maximum sustainable yield",
                                    TwipRect(240, 120, 3825, 315));
  // Target rows start at 240, 540, under the MSY check box, and fill this form's TargetRows base.
  static_cast<equilibrium::TargetRows&>(*this) = equilibrium::AddTargetRows(this, 240, 540);
  cmdOK = dialogs::Button(this, "cmdOK", "OK", TwipRect(120, 1920, 1095, 375));
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", TwipRect(1560, 1920, 1095, 375));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", TwipRect(3000, 1920, 1095, 375));
  // A sizable border, as designed; the controls keep their places.
  resize(dialogs::Px(4185), dialogs::Px(2340));

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  // Cancel, Esc and the close box only hide the dialog; mblnOK keeps its value.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this, [] { equilibrium::ShowHelp(kHelpContext, kForm); });
}

bool frmYieldReferencePoints::IsSSBTargetValid() {
  return equilibrium::IsFractionValid(txtSSBTarget,
                                      " <= SSB target <= ", Site("FUNCTION", "IsSSBTargetValid"));
}

bool frmYieldReferencePoints::IsFishableBiomassTargetValid() {
  return equilibrium::IsFractionValid(txtFishableBiomassTarget, " <= fishable biomass target <= ",
                                      Site("FUNCTION", "IsFishableBiomassTargetValid"));
}

bool frmYieldReferencePoints::IsTotalBiomassTargetValid() {
  return equilibrium::IsFractionValid(txtTotalBiomassTarget, " <= total biomass target <= ",
                                      Site("FUNCTION", "IsTotalBiomassTargetValid"));
}

void frmYieldReferencePoints::cmdOK_Click() {
  // The whole check is trapped. && stops at the first refused target, and if anything raises,
  // accept is never reached and mblnOK stays false.
  errors::RunTrapped(Site("SUB", "cmdOK_Click"), [&] {
    if (IsSSBTargetValid() && IsFishableBiomassTargetValid() && IsTotalBiomassTargetValid()) {
      mblnOK = true;
      accept();
    }
  });
}

short clsYieldReferencePoints::Show() {
  frmYieldReferencePoints form(dialogs::DialogOwner());
  // Only the MSY flag is bound directly; BindTargets adds the targets.
  std::vector<equilibrium::BoundChoice> controls = {equilibrium::Bind(doMSY_, form.chkDoMSY)};
  BindTargets(controls, form);
  return equilibrium::ShowChoices(
      form, form.mblnOK, controls, AllPropertiesEntered(),
      {"FUNCTION", "Show", "clsYieldReferencePoints", equilibrium::kDeliverable});
}
