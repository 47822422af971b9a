#include "fishing/frmTransient.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "fishing/FishingSupport.h"
#include "fishing/FormSupport.h"
#include "fishing/YearFGraph.h"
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
  fraFishingMortality =
      dialogs::Frame(this, "fraFishingMortality", "Fishing mortality", TwipRect(120, 120, 3135, 3135));
  // Wider labels than the twips suggest: Qt's fonts run wider.
  Caption(fraFishingMortality, "lblStartF", "Initial equilibrium F:", 120, 360, 2100, 255);
  txtStartF = TextBox(fraFishingMortality, "txtStartF", 2220, 300, 795, 350);
  Caption(fraFishingMortality, "lblNumYears", "Number of years:", 120, 840, 2100, 255);
  txtNumYears = TextBox(fraFishingMortality, "txtNumYears", 2220, 780, 795, 350);
  const int boxWidth = fishing::NumberBoxWidth(*txtStartF, txtStartF->width());
  txtStartF->resize(boxWidth, txtStartF->height());
  txtNumYears->resize(boxWidth, txtNumYears->height());
  fraFishingMortality->resize(
      std::max(fraFishingMortality->width(), txtStartF->geometry().right() + 10),
      fraFishingMortality->height());
  grdTransientFishing = new YearFGrid(rows_, fraFishingMortality);
  grdTransientFishing->setObjectName(QStringLiteral("grdTransientFishing"));
  grdTransientFishing->setGeometry(TwipRect(120, 1380, 2895, 1650));

  const int buttonLeft = fraFishingMortality->geometry().right() + dialogs::Px(225);
  const int width = buttonLeft + dialogs::Px(1095) + dialogs::Px(105);
  fraGraph = dialogs::Frame(this, "fraGraph", "Graph of fishing mortality in each year",
                   TwipRect(120, 3420, 4455, 3375));
  fraGraph->resize(width - 2 * fraGraph->x(), fraGraph->height());
  gphFishingMortality = new platform::GraphControl(fraGraph);
  gphFishingMortality->setObjectName(QStringLiteral("gphFishingMortality"));
  gphFishingMortality->setGeometry(TwipRect(120, 240, 4215, 3015));
  gphFishingMortality->resize(fraGraph->width() - 2 * gphFishingMortality->x(),
                              gphFishingMortality->height());
  gphFishingMortality->BottomTitle("Year");
  gphFishingMortality->LeftTitle("F");
  gphFishingMortality->Visible(false);

  const auto button = [&](const char* name, const char* caption, int top) {
    return fishing::ColumnButton(this, name, caption, buttonLeft, top);
  };
  cmdOK = button("cmdOK", "&OK", 180);
  cmdOK->setDefault(true);
  cmdCancel = button("cmdCancel", "Cancel", 600);
  cmdApply = button("cmdApply", "Apply", 1020);
  cmdHelp = button("cmdHelp", "&Help", 1620);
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
  grdTransientFishing->setCurrentCell(std::max(grdTransientFishing->currentRow(), 0), 0);
}

bool frmTransient::IsStartFValid() { return fishing::IsStartFBoxValid(txtStartF, kForm); }

bool frmTransient::IsNumYearsValid() { return fishing::IsNumYearsBoxValid(txtNumYears, kForm); }

bool frmTransient::IsDBGridValid() {
  bool valid = false;
  fishing::Trapped("FUNCTION", "IsDBGridValid", kForm, [&] {
    valid = grdTransientFishing->IsValidFor(fishing::BoxWholeNumber(txtNumYears).value_or(0));
  });
  return valid;
}

bool frmTransient::AllInputsValid() {
  return IsStartFValid() && IsNumYearsValid() && IsDBGridValid();
}

void frmTransient::DrawGraph() {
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
    if (numYearsEntered_) form.txtNumYears->setText(QString::number(numYears_));
    if (startFEntered_) {
      form.txtStartF->setText(QString::fromStdString(fishing::NumberText(startF_)));
    }
    form.NumRows(NumPairs());
    for (long col = 0; col <= 1; ++col) {
      for (long row = 0; row < NumPairs(); ++row) form.UserData(col, row, FData(col, row));
    }
    form.grdTransientFishing->ReloadRows();
    form.DrawGraph();
    platform::RunModal(form);
    if (!form.mblnOK) return;

    // OK validated the boxes and the table, so every reading below converts.
    const double startF = *fishing::BoxNumber(form.txtStartF);
    const long numYears = *fishing::BoxWholeNumber(form.txtNumYears);
    bool same = startF == startF_ && numYears == numYears_ && AllPropertiesEntered() &&
                form.NumRows() == NumPairs();
    for (long col = 0; same && col <= 1; ++col) {
      for (long row = 0; same && row < NumPairs(); ++row) {
        same = form.UserData(col, row) == FData(col, row);
      }
    }
    if (same) {
      result = 3;
      return;
    }
    result = 2;
    NumYears(numYears);
    StartF(startF);
    NumPairs(form.NumRows());
    for (long col = 0; col <= 1; ++col) {
      for (long row = 0; row < NumPairs(); ++row) FData(col, row, form.UserData(col, row));
    }
  });
  return result;
}
