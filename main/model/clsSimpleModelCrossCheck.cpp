/*
 * Runs the parameter cross-checks in two ways. ParameterStatus records which warnings are raised,
 * plus one flag for full consistency. CrossCheck works through a dialog: it checks the parameters
 * and shows the list when asked, or when the check returns kHeededWarning. After OK it copies the
 * user's heed choices back into the model. Every step runs trapped under one site, so a failing
 * step is reported and the later steps still run.
 */
#include "errors/Trap.h"
#include "main/model/CrossCheckCatalogue.h"
#include "main/model/CrossCheckDialog.h"
#include "main/model/Orvanta.h"
#include "main/model/clsSimpleModel.h"

void clsSimpleModel::ParameterStatus(StatusArray& blnInconsistencies) {
  const errors::TrapSite site{"SUB", "ParameterStatus", "clsSimpleModel", orvanta::kDeliverable};
  StatusArray& item = blnInconsistencies;
  // Clearing first means a warning that Runs skips, or whose check fails, stays false.
  item.fill(false);
  crosscheck::Checking checking(*this, item, site);
  for (const crosscheck::Warning& warning : crosscheck::InCheckOrder()) {
    if (!checking.Runs(warning)) continue;
    errors::RunTrapped(site, [&] {
      if (warning.raised(checking)) item[static_cast<std::size_t>(warning.number)] = true;
    });
  }
  bool anyRaised = false;
  for (int i = kFirstWarning; i <= kLastWarning; ++i) {
    anyRaised = anyRaised || item[static_cast<std::size_t>(i)];
  }
  // True only when no warning from kFirstWarning to kLastWarning is set; one raised warning makes
  // it false.
  item[crosscheck::kConsistentItem] = !anyRaised;
}

std::int32_t clsSimpleModel::CrossCheckParameters() { return CrossCheck(false); }

// The ShowIgnore argument is not read; this overload always shows the dialog.
std::int32_t clsSimpleModel::CrossCheckParameters(bool /*ShowIgnore*/) { return CrossCheck(true); }

std::int32_t clsSimpleModel::CrossCheck(bool alwaysShow) {
  const errors::TrapSite site{"FUNCTION", "CrossCheckParameters", "clsSimpleModel",
                              orvanta::kDeliverable};
  std::int32_t code = 0;
  std::unique_ptr<CrossCheckDialog> dialog;
  errors::RunTrapped(site, [&] {
    dialog = NewCrossCheckDialog();
    dialog->mobjTempModel(*this);
  });
  // If creating or seeding the dialog failed, 0 is returned without any check.
  if (!dialog) return code;
  for (int i = kFirstWarning; i <= kLastWarning; ++i) {
    errors::RunTrapped(site, [&] { dialog->HeedWarnings(i, HeedWarning(i)); });
  }
  errors::RunTrapped(site, [&] { code = dialog->CheckParameters(); });
  // Unless alwaysShow is set, the dialog is shown only for kHeededWarning; any other code returns
  // here.
  if (!alwaysShow && code != kHeededWarning) return code;

  errors::RunTrapped(site, [&] { dialog->LoadListBox(); });
  errors::RunTrapped(site, [&] { dialog->ShowModal(); });
  bool ok = false;
  errors::RunTrapped(site, [&] { ok = dialog->mblnOK(); });
  if (ok) {
    errors::RunTrapped(site, [&] { code = dialog->CheckParameters(); });
    for (int i = kFirstWarning; i <= kLastWarning; ++i) {
      errors::RunTrapped(
          site, [&] { heedWarnings_[static_cast<std::size_t>(i)] = dialog->HeedWarnings(i); });
    }
  } else {
    // Leaving the dialog without OK reports kCheckCancelled and keeps the model's own heed flags.
    code = kCheckCancelled;
  }
  errors::RunTrapped(site, [&] { dialog->Hide(); });
  // Values changed through the dialog stay changed, whichever way it was left.
  changeCount_ += dialog->RemediesAltered();
  return code;
}
