/*
 * Builds the fixed-rate dialog, a modal Qt dialog with one value control and OK, Cancel and Help
 * buttons, and implements clsFixedNaturalMortality::Show on it. Show loads FixedM into the
 * control, runs the dialog, and only after OK compares the control with FixedM, copying it back
 * when they differ or the rate was incomplete.
 */
#include "mortality/frmFixedNaturalMortality.h"

#include <QPushButton>

#include "mortality/MortalitySupport.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "parameters/DialogSupport.h"
#include "parameters/clsDualval.h"
#include "platform/Modal.h"
#include "valuecontrol/EntryControl.h"
#include "valuecontrol/ctrDualval.h"

namespace {

constexpr const char* kForm = "frmFixedNaturalMortality";
constexpr const char* kOwner = "clsFixedNaturalMortality";
constexpr long kHelpContext = 11212;

}  // namespace

frmFixedNaturalMortality::frmFixedNaturalMortality(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using dialogs::TwipRect;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Enter natural mortality rate"));
  setModal(true);

  ctrFixedM = valuecontrol::EntryControl(this, "ctrFixedM", TwipRect(120, 120, 4095, 975));
  cmdOK = dialogs::Button(this, "cmdOK", "OK", TwipRect(240, 1215, 1095, 375));
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", TwipRect(1620, 1215, 1095, 375));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", TwipRect(3000, 1215, 1095, 375));
  setFixedSize(dialogs::Px(4335), dialogs::Px(1740));

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  // Cancel, Esc and the close box only hide the dialog; mblnOK keeps its value.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this,
          [] { mortality::ShowDialogHelp(kHelpContext, kForm); });
}

bool frmFixedNaturalMortality::IsFixedMValid() {
  bool valid = false;
  // A failure inside the check counts as invalid, so OK then keeps the dialog open.
  mortality::Trapped("FUNCTION", "IsFixedMValid", kForm, [&] { valid = ctrFixedM->IsValid(); });
  return valid;
}

void frmFixedNaturalMortality::cmdOK_Click() {
  mortality::Trapped("SUB", "cmdOK_Click", kForm, [&] {
    // Only a valid entry sets mblnOK and closes with accept; otherwise the dialog stays open for
    // correction.
    if (IsFixedMValid()) {
      mblnOK = true;
      accept();
    }
  });
}

short clsFixedNaturalMortality::Show() {
  short result = 0;
  const auto step = [](auto&& body) { mortality::Trapped("FUNCTION", "Show", kOwner, body); };
  frmFixedNaturalMortality form(dialogs::DialogOwner());
  // Each step is trapped alone, so the dialog still opens if loading the control fails.
  step([&] { form.ctrFixedM->CopyFrom(*FixedM()); });
  step([&] { platform::RunModal(form); });
  // Only cmdOK_Click sets mblnOK, so Cancel and the close box return 0 without touching FixedM.
  if (!form.mblnOK) return 0;
  // A failure while comparing leaves the stored rate alone.
  result = 3;
  step([&] {
    const bool complete = AllPropertiesEntered();
    // Reading the control's Dualval takes the typed number in, so it is always read.
    const bool same = FixedM()->Equals(form.ctrFixedM->Dualval());
    // An unchanged, complete rate returns 3; an incomplete one is written back and reported as 2
    // even when the numbers match.
    if (complete && same) return;
    result = 2;
    form.ctrFixedM->CopyTo(*FixedM());
  });
  return result;
}
