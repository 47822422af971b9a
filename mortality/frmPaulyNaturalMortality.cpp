/*
 * Builds the dialog for Pauly's equation and the clsPaulyNaturalMortality::Show that runs it. Show
 * copies the stored temperature, Linfinity and K into three entry controls, dims the two growth
 * controls, and opens the dialog modally. Each MeanChanged from any of the three controls
 * recomputes the rate into the status bar's second panel without messages. OK validates only the
 * temperature, with messages, before setting mblnOK. After OK, Show writes back only the
 * temperature and reports whether it changed.
 */
#include "mortality/frmPaulyNaturalMortality.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <optional>

#include "mortality/MortalitySupport.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "parameters/DialogSupport.h"
#include "parameters/clsDualval.h"
#include "parameters/modUsefulFunctions.h"
#include "platform/Modal.h"
#include "platform/Numbers.h"
#include "valuecontrol/EntryControl.h"
#include "valuecontrol/ctrDualval.h"

namespace {

constexpr const char* kForm = "frmPaulyNaturalMortality";
constexpr const char* kOwner = "clsPaulyNaturalMortality";
constexpr long kHelpContext = 11214;
// A fixed pixel height added below the converted form height to make room for the status bar.
constexpr int kStatusBarHeight = 22;

// Adds a sunken label panel to the bar. Stretch 0 keeps the label panel at its text width, and
// stretch 1 gives the rest of the bar to the result panel.
QLabel* Panel(QStatusBar* bar, const char* name, const QString& text, int stretch) {
  auto* panel = new QLabel(text, bar);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  bar->addWidget(panel, stretch);
  return panel;
}

}  // namespace

frmPaulyNaturalMortality::frmPaulyNaturalMortality(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using dialogs::TwipRect;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Enter parameters for Pauly's equation"));
  setModal(true);

  ctrTemperature =
      valuecontrol::EntryControl(this, "ctrTemperature", TwipRect(120, 120, 4095, 975));
  ctrLinfinity = valuecontrol::EntryControl(this, "ctrLinfinity", TwipRect(120, 1140, 4095, 975));
  ctrK = valuecontrol::EntryControl(this, "ctrK", TwipRect(120, 2160, 4095, 975));
  cmdOK = dialogs::Button(this, "cmdOK", "OK", TwipRect(240, 3255, 1095, 375));
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", TwipRect(1620, 3255, 1095, 375));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", TwipRect(3000, 3255, 1095, 375));

  staFormulaResult = new QStatusBar(this);
  staFormulaResult->setObjectName(QStringLiteral("staFormulaResult"));
  staFormulaResult->setSizeGripEnabled(false);
  panel1_ = Panel(staFormulaResult, "pnlLabel", QStringLiteral("Natural mortality = "), 0);
  // Starts empty and is set only by UpdateFormulaResult, so it stays empty until a control reports
  // a new mean.
  panel2_ = Panel(staFormulaResult, "pnlResult", QString(), 1);
  const int height = dialogs::Px(3780);
  staFormulaResult->setGeometry(0, height, dialogs::Px(4335), kStatusBarHeight);
  setFixedSize(dialogs::Px(4335), height + kStatusBarHeight);
  // Replaces the panel's first text; this is the label that PanelText(1) returns.
  panel1_->setText(QStringLiteral("Natural mortality rate = "));

  for (ctrDualval* control : {ctrTemperature, ctrLinfinity, ctrK}) {
    connect(control, &ctrDualval::MeanChanged, this, [this] { UpdateFormulaResult(); });
  }
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  // Cancel, Esc and the close box only hide the dialog; mblnOK keeps its value.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this,
          [] { mortality::ShowDialogHelp(kHelpContext, kForm); });
}

std::string frmPaulyNaturalMortality::PanelText(int panel) const {
  // Any number other than 1 gives the result panel.
  return (panel == 1 ? panel1_ : panel2_)->text().toStdString();
}

bool frmPaulyNaturalMortality::IsTemperatureValid() {
  bool valid = false;
  mortality::Trapped("FUNCTION", "IsTemperatureValid", kForm,
                     [&] { valid = ctrTemperature->IsValid(); });
  return valid;
}

bool frmPaulyNaturalMortality::AllInputsValid() {
  bool valid = false;
  mortality::Trapped("FUNCTION", "AllInputsValid", kForm, [&] { valid = IsTemperatureValid(); });
  return valid;
}

void frmPaulyNaturalMortality::UpdateFormulaResult() {
  mortality::Trapped("SUB", "UpdateFormulaResult", kForm, [&] {
    const auto t = platform::ParseUserNumber(ctrTemperature->TextMean());
    const auto l = platform::ParseUserNumber(ctrLinfinity->TextMean());
    const auto k = platform::ParseUserNumber(ctrK->TextMean());
    // Stays empty, which ends in "ERROR", unless all three texts parse and all three pass their
    // Dualval limits.
    std::optional<double> m;
    if (t && l && k) {
      // All three are asked, whatever the earlier ones gave.
      const bool tValid = ctrTemperature->Dualval().IsValid(*t);
      const bool lValid = ctrLinfinity->Dualval().IsValid(*l);
      const bool kValid = ctrK->Dualval().IsValid(*k);
      if (tValid && lValid && kValid) m = clsPaulyNaturalMortality().Mortality(*t, *l, *k);
    }
    if (!m) {
      panel2_->setText(QStringLiteral("ERROR"));
      return;
    }
    // Rounded to three places for display only, giving 0.403 for 4, 50 and 0.5 in the tests; the
    // stored values are untouched.
    const double rounded = modUsefulFunctions::RoundToViaLong(*m, 3);
    panel2_->setText(QString::fromStdString(platform::FormatUserNumber(rounded)));
  });
}

void frmPaulyNaturalMortality::cmdOK_Click() {
  mortality::Trapped("SUB", "cmdOK_Click", kForm, [&] {
    if (AllInputsValid()) {
      mblnOK = true;
      accept();
    }
  });
}

short clsPaulyNaturalMortality::Show() {
  short result = 0;
  const auto step = [](auto&& body) { mortality::Trapped("FUNCTION", "Show", kOwner, body); };
  frmPaulyNaturalMortality form(dialogs::DialogOwner());
  // Each copy is its own trapped step, so a failure in one still lets the others and the dialog
  // run.
  step([&] { form.ctrTemperature->CopyFrom(*Temperature()); });
  step([&] { form.ctrLinfinity->CopyFrom(*Linfinity()); });
  step([&] { form.ctrK->CopyFrom(*K()); });
  step([&] { form.ctrLinfinity->Dimmed(true); });
  step([&] { form.ctrK->Dimmed(true); });
  step([&] { platform::RunModal(form); });
  // Leaving without OK returns 0 and copies nothing back.
  if (!form.mblnOK) return 0;
  step([&] {
    const bool complete = AllPropertiesEntered();
    // Reading the control's Dualval takes the typed number in, so it is always read.
    const bool same = Temperature()->Equals(form.ctrTemperature->Dualval());
    // A component that is not complete, for instance with a growth value never entered, gets 2
    // even when the temperature is the same.
    if (complete && same) {
      result = 3;
      return;
    }
    // Only the temperature is written back; the dimmed growth controls are never copied into the
    // component.
    form.ctrTemperature->CopyTo(*Temperature());
    result = 2;
  });
  return result;
}
