/*
 * Collects a fishing mortality range (start, end and step) in a modal dialog and hands it back to
 * clsEquilibrium. clsEquilibrium::Show prefills only the values already entered, passes on the
 * caller's help topic and runs the dialog. After OK it compares the typed numbers with the held
 * ones and returns 0 when the dialog was left without OK, 3 when nothing changed and 2 after
 * storing. On OK the form checks start, step, end and then the grid size. Each check parses
 * through Typed and runs inside an error trap, so a raised error counts as invalid.
 */
#include "equilibrium/frmEquilibrium.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <optional>

#include "equilibrium/EquilibriumForms.h"
#include "equilibrium/clsEquilibrium.h"
#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "parameters/DialogSupport.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/Modal.h"
#include "platform/Numbers.h"

namespace {

constexpr const char* kForm = "frmEquilibrium";
// The largest number of F levels a range may produce; IsGridSizeValid refuses a step that would
// give more.
constexpr double kMaxLevels = 100000;

// Names where a trapped error in one of this form's checks is reported: a FUNCTION of this form.
errors::TrapSite Site(const char* procedure) {
  return {"FUNCTION", procedure, kForm, equilibrium::kDeliverable};
}

// The one conversion of a typed F, shared by the checks and by storing.
std::optional<double> Typed(const QLineEdit* box) {
  return platform::ParseUserNumber(box->text().toStdString());
}

// Lays out one caption and its entry box. Rows are 480 apart, so row 0 starts at 120, row 1 at 600
// and row 2 at 1080. The buddy lets the label's mnemonic move focus to the box.
QLineEdit* RangeRow(QWidget* parent, int row, const char* caption, const char* name) {
  using dialogs::TwipRect;
  const int top = 120 + 480 * row;
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setGeometry(TwipRect(120, top, 2295, 350));
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(TwipRect(2520, top, 1095, 350));
  label->setBuddy(box);
  modUsefulFunctions::HighlightOnFocus(box);
  return box;
}

// Runs a check that shows its own message; an error inside it makes the box invalid.
template <typename Check>
bool Checked(const char* procedure, Check&& check) {
  // Starts false, so a check that raises before assigning leaves the box invalid.
  bool valid = false;
  errors::RunTrapped(Site(procedure), [&] { valid = check(); });
  return valid;
}

}  // namespace

frmEquilibrium::frmEquilibrium(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using dialogs::TwipRect;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Fishing mortality range"));
  setModal(true);

  txtStartF = RangeRow(this, 0, "Start fishing mortality:", "txtStartF");
  txtEndF = RangeRow(this, 1, "End fishing mortality:", "txtEndF");
  txtStepF = RangeRow(this, 2, "Step size:", "txtStepF");
  cmdOK = dialogs::Button(this, "cmdOK", "OK", TwipRect(120, 1560, 1095, 375));
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", TwipRect(1320, 1560, 1095, 375));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", TwipRect(2520, 1560, 1095, 375));
  setFixedSize(dialogs::Px(3735), dialogs::Px(2115));
  txtStartF->setFocus();

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  // Cancel, Esc and the close box only hide the dialog; mblnOK keeps its value.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
}

bool frmEquilibrium::AllInputsValid() {
  return Checked("AllInputsValid", [&] {
    // && stops at the first failure, so only one message appears. The grid check runs only after
    // all three boxes have parsed, so its type-mismatch branch cannot fire from here.
    return IsStartFValid() && IsStepFValid() && IsEndFValid() && IsGridSizeValid();
  });
}

bool frmEquilibrium::IsStartFValid() {
  return Checked("IsStartFValid", [&] {
    const std::optional<double> f = Typed(txtStartF);
    if (f && *f >= 0 && *f <= 100) return true;
    modUsefulFunctions::RudeMessage(
        txtStartF, "Outside range or not a number: 0 <= Starting fishing mortality rate <= 100");
    return false;
  });
}

bool frmEquilibrium::IsStepFValid() {
  return Checked("IsStepFValid", [&] {
    const std::optional<double> f = Typed(txtStepF);
    if (f && *f >= 1E-7 && *f <= 100) return true;
    modUsefulFunctions::RudeMessage(
        txtStepF, "Outside range or not a number: 1E-07 <= Step in fishing rate <= 100");
    return false;
  });
}

bool frmEquilibrium::IsEndFValid() {
  return Checked("IsEndFValid", [&] {
    const std::optional<double> f = Typed(txtEndF);
    const std::optional<double> start = Typed(txtStartF);
    // The end must parse and must not be below the typed start. The message quotes the start
    // exactly as typed, e.g. "2.50 <= Final fishing mortality rate <= 100".
    if (f && start && *start <= *f && *f <= 100) return true;
    modUsefulFunctions::RudeMessage(
        txtEndF, "Outside range or not a number: " + txtStartF->text().toStdString() +
                     " <= Final fishing mortality rate <= 100");
    return false;
  });
}

bool frmEquilibrium::IsGridSizeValid() {
  return Checked("IsGridSizeValid", [&] {
    const std::optional<double> start = Typed(txtStartF);
    const std::optional<double> end = Typed(txtEndF);
    const std::optional<double> step = Typed(txtStepF);
    // Reachable only when this check is called on its own with a box that does not parse.
    if (!start || !end || !step) throw RaisedError(13, "Type mismatch");
    // The drivers count the levels this way.
    if (std::floor((*end - *start) / *step + 0.0001) + 1 <= kMaxLevels) return true;
    modUsefulFunctions::RudeMessage(txtStepF, "The step is too small: more than 100000 F levels.");
    return false;
  });
}

void frmEquilibrium::cmdOK_Click() {
  if (AllInputsValid()) {
    // mblnOK is set only here, just before accept hides the dialog.
    mblnOK = true;
    accept();
  }
}

void frmEquilibrium::cmdHelp_Click() { equilibrium::ShowHelp(helpID_, kForm); }

short clsEquilibrium::Show(short intHelpID) {
  const errors::TrapSite site{"FUNCTION", "Show", "clsEquilibrium", equilibrium::kDeliverable};
  frmEquilibrium form(dialogs::DialogOwner());
  // Writes a held value back into its box as text.
  const auto put = [](QLineEdit* box, double value) {
    box->setText(QString::fromStdString(platform::FormatUserNumber(value, 15)));
  };
  // Only entered values are shown; a value that is held but not entered leaves its box empty.
  if (startFEntered_) put(form.txtStartF, startF_);
  if (stepFEntered_) put(form.txtStepF, stepF_);
  if (endFEntered_) put(form.txtEndF, endF_);
  form.HelpID(intHelpID);
  platform::RunModal(form);
  // Cancel, Esc and the close box leave mblnOK false, so nothing is read back.
  if (!form.mblnOK) return 0;

  bool unchanged = true;
  const bool compared = errors::RunTrapped(site, [&] {
    // Compares numbers, not text, so "0.10" or "1E-1" matches a held 0.1.
    const auto same = [](const QLineEdit* box, double held) {
      const std::optional<double> typed = Typed(box);
      if (!typed) throw RaisedError(13, "Type mismatch");
      return *typed == held;
    };
    unchanged = AllPropertiesEntered() && same(form.txtStartF, startF_) &&
                same(form.txtStepF, stepF_) && same(form.txtEndF, endF_);
  });
  // Nothing is stored when every value was entered and matches. A trapped failure during the
  // comparison also returns 3 without storing.
  if (!compared || unchanged) return 3;

  // Each setter runs in its own trap, so a value one setter refuses does not stop the others from
  // being stored.
  const auto store = [&](const QLineEdit* box, void (clsEquilibrium::*setter)(double)) {
    errors::RunTrapped(site, [&] {
      const std::optional<double> typed = Typed(box);
      if (!typed) throw RaisedError(13, "Type mismatch");
      (this->*setter)(*typed);
    });
  };
  store(form.txtStartF, &clsEquilibrium::StartF);
  store(form.txtStepF, &clsEquilibrium::StepF);
  store(form.txtEndF, &clsEquilibrium::EndF);
  return 2;
}
