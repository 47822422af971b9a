/*
 * Builds the "Annual fishing mortality" dialog and lets clsTransientFishing::Show read and write
 * it. Show fills the two boxes with values already entered, loads the year-F rows into the grid,
 * draws the graph and runs the dialog modally. OK and Apply validate the start F box, the years
 * box and then the grid, stopping at the first failure. After OK, Show returns 3 when nothing
 * changed and 2 after storing the new values; otherwise it returns 0.
 */
#include "fishing/frmTransient.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "fishing/FishingForms.h"
#include "fishing/FishingSupport.h"
#include "fishing/ScheduleFGraph.h"
#include "fishing/YearFGrid.h"
#include "fishing/clsTransientFishing.h"
#include "parameters/DialogSupport.h"
#include "parameters/modUsefulFunctions.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/GraphControl.h"
#include "platform/Modal.h"

namespace {

constexpr const char* kForm = "frmTransient";
constexpr long kHelpContext = 11265;

}  // namespace

frmTransient::frmTransient(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using dialogs::TwipRect;
  using fishing::Caption;
  using fishing::TextBox;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Annual fishing mortality"));
  setModal(true);

  // The boxes show the widest number the dialog writes; the frames and buttons make room.
  fraFishingMortality = dialogs::Frame(this, "fraFishingMortality", "Fishing mortality",
                                       TwipRect(120, 120, 3135, 3135));
  // Wider labels than the twips suggest: Qt's fonts run wider.
  Caption(fraFishingMortality, "lblStartF", "Initial equilibrium F:", 120, 360, 2100, 255);
  txtStartF = TextBox(fraFishingMortality, "txtStartF", 2220, 300, 795, 350);
  Caption(fraFishingMortality, "lblNumYears", "Number of years:", 120, 840, 2100, 255);
  txtNumYears = TextBox(fraFishingMortality, "txtNumYears", 2220, 780, 795, 350);
  // Both boxes get the width needed for the widest number the dialog writes. The frame then
  // widens, if needed, to 10 pixels past the F box.
  const int boxWidth = fishing::NumberBoxWidth(*txtStartF, txtStartF->width());
  txtStartF->resize(boxWidth, txtStartF->height());
  txtNumYears->resize(boxWidth, txtNumYears->height());
  fraFishingMortality->resize(
      std::max(fraFishingMortality->width(), txtStartF->geometry().right() + 10),
      fraFishingMortality->height());
  grdTransientFishing = new YearFGrid(rows_, fraFishingMortality);
  grdTransientFishing->setObjectName(QStringLiteral("grdTransientFishing"));
  grdTransientFishing->setGeometry(TwipRect(120, 1380, 2895, 1650));

  // The buttons sit 225 twips right of the frame; the width adds a 1095-twip button and a 105-twip
  // margin.
  const int buttonLeft = fraFishingMortality->geometry().right() + dialogs::Px(225);
  const int width = buttonLeft + dialogs::Px(1095) + dialogs::Px(105);
  fishing::AddYearFGraph(this, *this, 3420, 4455, width);
  // Runs before the connects below, which use cmdOK, cmdApply and cmdCancel.
  fishing::AddButtonColumn(this, *this, buttonLeft, {180, 600, 1020, 1620});
  setFixedSize(width, dialogs::Px(6930));

  fishing::ConnectOkAndApply(
      this, kForm, cmdOK, cmdApply, &mblnOK, [this] { return AllInputsValid(); },
      [this] { DrawGraph(); });
  // Cancel, Esc and the close box only hide the dialog; mblnOK keeps its value.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this, [] {
    modUsefulFunctions::ShowDialogHelp(fishing::kHelpFile, kHelpContext, "Could not display help ",
                                       "cmdHelp of frm Transient", fishing::kDeliverable);
  });
}

frmTransient::~frmTransient() = default;

void frmTransient::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // With no current row, currentRow is -1, so the grid falls back to row 0, column 0.
  grdTransientFishing->setCurrentCell(std::max(grdTransientFishing->currentRow(), 0), 0);
}

bool frmTransient::IsStartFValid() { return fishing::IsStartFBoxValid(txtStartF, kForm); }

bool frmTransient::IsNumYearsValid() { return fishing::IsNumYearsBoxValid(txtNumYears, kForm); }

// An unreadable years box gives 0 years for the grid check; the result stays false if Trapped
// catches an error.
bool frmTransient::IsDBGridValid() {
  bool valid = false;
  fishing::Trapped("FUNCTION", "IsDBGridValid", kForm, [&] {
    valid = grdTransientFishing->IsValidFor(fishing::BoxWholeNumber(txtNumYears).value_or(0));
  });
  return valid;
}

// Short-circuits, so only the first failing check shows its message.
bool frmTransient::AllInputsValid() {
  return IsStartFValid() && IsNumYearsValid() && IsDBGridValid();
}

void frmTransient::DrawGraph() {
  // Always passes true, unlike the length-frequency dialog, which passes whether management is
  // unticked.
  DrawYearFGraph(*gphFishingMortality, rows_, fishing::BoxText(txtStartF),
                 fishing::BoxText(txtNumYears), true, kForm);
}

double frmTransient::FInYear(long Year) const {
  return YearFInYear(rows_, Year, fishing::BoxText(txtStartF), kForm);
}

short clsTransientFishing::Show() {
  short result = 0;
  fishing::Trapped("FUNCTION", "Show", "clsTransientFishing", [&] {
    frmTransient form(dialogs::DialogOwner());
    // Settings never entered leave their box empty, so OK refuses the dialog until the user types
    // them.
    if (numYearsEntered_) form.txtNumYears->setText(QString::number(numYears_));
    if (startFEntered_) {
      form.txtStartF->setText(QString::fromStdString(fishing::NumberText(startF_)));
    }
    form.LoadPairs(*this);
    form.grdTransientFishing->ReloadRows();
    form.DrawGraph();
    platform::RunModal(form);
    if (!form.mblnOK) return;

    // OK validated the boxes and the table, so every reading below converts.
    const double startF = *fishing::BoxNumber(form.txtStartF);
    const long numYears = *fishing::BoxWholeNumber(form.txtNumYears);
    // Every value and row must match and every property must be entered before the result is 3.
    const bool same = startF == startF_ && numYears == numYears_ && AllPropertiesEntered() &&
                      form.SamePairs(*this);
    if (same) {
      result = 3;
      return;
    }
    // Setters run only when something changed.
    result = 2;
    NumYears(numYears);
    StartF(startF);
    form.StorePairs(*this);
  });
  return result;
}
