/*
 * Implements the plain cross-check dialog and the factory that creates each dialog.
 * CheckParameters needs a model set through mobjTempModel and fills the dialog's status array from
 * it. It then ticks the heed flag of each raised warning the calculations cannot run with, and
 * turns status and heed flags into one code through CodeFor. The factory sits in a function-local
 * static, so an installed window outlives any single dialog.
 */
#include "main/model/CrossCheckDialog.h"

#include <utility>

#include "errors/RaisedError.h"
#include "main/model/CrossCheckCatalogue.h"
#include "main/model/clsSimpleModel.h"

namespace {

// Empty until the program installs its window: the model layer cannot reach up to it.
CrossCheckDialogFactory& Factory() {
  // Built on the first call. Until SetCrossCheckDialogFactory installs something,
  // NewCrossCheckDialog hands out the plain form.
  static CrossCheckDialogFactory factory;
  return factory;
}

void CheckIndex(int index) {
  if (index < clsSimpleModel::kFirstWarning || index > clsSimpleModel::kLastWarning) {
    throw RaisedError(9, "Subscript out of range");
  }
}

}  // namespace

void CrossCheckDialog::HeedWarnings(int index, bool heed) {
  CheckIndex(index);
  heed_[static_cast<std::size_t>(index)] = heed;
}

bool CrossCheckDialog::HeedWarnings(int index) const {
  CheckIndex(index);
  return heed_[static_cast<std::size_t>(index)];
}

std::int32_t CrossCheckDialog::CheckParameters() {
  if (model_ == nullptr) throw RaisedError(91, "Object variable or With block variable not set");
  model_->ParameterStatus(status_);
  // The calculations cannot run on these, whatever the user chose before.
  for (int i = clsSimpleModel::kFirstWarning; i <= clsSimpleModel::kLastWarning; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (status_[at] && crosscheck::CannotBeIgnored(i, *model_)) heed_[at] = true;
  }
  return CodeFor(status_, heed_);
}

std::int32_t CrossCheckDialog::CodeFor(const crosscheck::Flags& status,
                                       const crosscheck::Flags& heed) {
  // The consistent item wins over any raised warning. If it is clear, warning 7 raised and heeded
  // gives -1, whatever else is raised. Raised but unheeded warnings only, or nothing raised at
  // all, give -2.
  if (status[crosscheck::kConsistentItem]) return clsSimpleModel::kConsistent;
  for (int i = clsSimpleModel::kFirstWarning; i <= clsSimpleModel::kLastWarning; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (status[at] && heed[at]) return clsSimpleModel::kHeededWarning;
  }
  return clsSimpleModel::kIgnoredWarnings;
}

CrossCheckDialogFactory SetCrossCheckDialogFactory(CrossCheckDialogFactory factory) {
  // std::exchange hands back the factory being replaced, so a test can put it back afterwards.
  return std::exchange(Factory(), std::move(factory));
}

std::unique_ptr<CrossCheckDialog> NewCrossCheckDialog() {
  if (Factory()) return Factory()();
  return std::make_unique<CrossCheckDialog>();
}
