#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "main/model/CrossCheckItems.h"

class clsSimpleModel;

// What the model's cross-check asks of its dialog: the model to check, the dialog's own copy of
// the heed flags, the check itself, and showing. The window that lists the warnings derives from
// it; the plain form below shows nothing and answers as if OK were pressed.
class CrossCheckDialog {
 public:
  virtual ~CrossCheckDialog() = default;

  void mobjTempModel(clsSimpleModel& model) { model_ = &model; }
  clsSimpleModel* mobjTempModel() const { return model_; }
  // A warning's item; error 9 "Subscript out of range" otherwise, and nothing changes.
  void HeedWarnings(int index, bool heed);
  bool HeedWarnings(int index) const;
  // Runs the model's check: 1 consistent, -1 a heeded warning raised, -2 only ignored ones.
  std::int32_t CheckParameters();
  // The code of a filled status array under these heed flags.
  static std::int32_t CodeFor(const crosscheck::Flags& status, const crosscheck::Flags& heed);

  // Fills the list of raised warnings.
  virtual void LoadListBox() {}
  // Shows the dialog modally; returns when it is hidden.
  virtual void ShowModal() {}
  virtual void Hide() {}
  // True only when the user closed the dialog with OK.
  virtual bool mblnOK() const { return true; }
  // How many parameter dialogs opened from this dialog reported an alteration.
  long RemediesAltered() const { return remediesAltered_; }

 protected:
  void NoteRemedyAltered() { ++remediesAltered_; }
  const crosscheck::Flags& Status() const { return status_; }

 private:
  clsSimpleModel* model_ = nullptr;
  crosscheck::Flags heed_{};
  crosscheck::Flags status_{};
  long remediesAltered_ = 0;
};

// Creates the dialog of each cross-check: the program installs its cross-check window at start, a
// test may install a stand-in. Returns the factory it replaces. An empty factory installs the plain
// form.
using CrossCheckDialogFactory = std::function<std::unique_ptr<CrossCheckDialog>()>;
CrossCheckDialogFactory SetCrossCheckDialogFactory(CrossCheckDialogFactory factory);
std::unique_ptr<CrossCheckDialog> NewCrossCheckDialog();