/*
 * Builds the "Yearly fishing mortality" dialog, whose grid reaches rows_ through the BareIndexRows
 * member gridRows_. OK and Apply validate the start F box, the years box and then the rows. A
 * failing row triggers a message and puts the user into the failing cell. The graph and the
 * F-in-year lookup are drawn from the raw box text and the rows.
 */
#include "fishing/frmTransientFishing.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "fishing/FishingForms.h"
#include "fishing/FishingSupport.h"
#include "fishing/ScheduleFGraph.h"
#include "fishing/YearFGrid.h"
#include "parameters/DialogSupport.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/GraphControl.h"
#include "platform/MessageBox.h"

namespace {

constexpr const char* kForm = "frmTransientFishing";

// Places a text label at a given pixel rectangle.
QLabel* Label(QWidget* parent, const char* name, const char* text, const QRect& place) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  return label;
}

// Puts the user into the failing cell with its whole text selected.
void EditProblemCell(YearFGrid& grid, const YearFProblem& problem) {
  grid.ShowProblem(problem);
  // The problem names a row and column; the cell may have no item, and then editing is skipped.
  QTableWidgetItem* cell = grid.item(static_cast<int>(problem.row), problem.column);
  if (cell == nullptr) return;
  grid.editItem(cell);
  // After editItem the focused widget is the cell editor; selecting its text makes typing replace
  // the bad value.
  if (auto* editor = qobject_cast<QLineEdit*>(grid.focusWidget())) editor->selectAll();
}

}  // namespace

frmTransientFishing::frmTransientFishing(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using dialogs::TwipRect;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Yearly fishing mortality"));
  setModal(true);

  lblStartF = Label(this, "lblStartF", "Initial equilibrium F:", TwipRect(120, 180, 2100, 255));
  txtStartF = fishing::TextBox(this, "txtStartF", 2220, 120, 1035, 350);
  lblNumYears = Label(this, "lblNumYears", "Number of years:", TwipRect(120, 600, 2100, 255));
  txtNumYears = fishing::TextBox(this, "txtNumYears", 2220, 540, 1035, 350);
  // The boxes show the widest number the dialog writes; the buttons and the graph make room.
  const int boxWidth = fishing::NumberBoxWidth(*txtStartF, txtStartF->width());
  txtStartF->resize(boxWidth, txtStartF->height());
  txtNumYears->resize(boxWidth, txtNumYears->height());
  // The buttons start at 3960 twips or 15 pixels past the widened box, whichever is further right.
  const int buttonLeft = std::max(dialogs::Px(3960), txtStartF->geometry().right() + 15);
  const int width = buttonLeft + dialogs::Px(1095) + dialogs::Px(135);

  fraFishingMortality =
      dialogs::Frame(this, "fraFishingMortality", "", TwipRect(120, 1000, 3615, 2055));
  // The grid edits rows_ and makes its data requests through gridRows_.
  grdTransientFishing = new YearFGrid(rows_, gridRows_, fraFishingMortality);
  grdTransientFishing->setObjectName(QStringLiteral("grdTransientFishing"));
  grdTransientFishing->setGeometry(TwipRect(150, 180, 3315, 1695));

  fishing::AddYearFGraph(this, *this, 3120, 4935, width);
  fishing::AddButtonColumn(this, *this, buttonLeft, {120, 540, 960, 1380});
  // Help has no handler here and stays disabled.
  cmdHelp->setEnabled(false);
  setFixedSize(width, dialogs::Px(6600));

  fishing::ConnectOkAndApply(
      this, kForm, cmdOK, cmdApply, &mblnOK, [this] { return AllInputsValid(); },
      [this] { DrawGraph(); });
  // Cancel, Esc and the close box only hide the dialog; mblnOK keeps its value.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

frmTransientFishing::~frmTransientFishing() = default;

bool frmTransientFishing::IsGridValid() {
  bool valid = false;
  fishing::Trapped("FUNCTION", "IsGridValid", kForm, [&] {
    const long years = fishing::BoxWholeNumber(txtNumYears).value_or(0);
    // The years box falls back to 0 when unreadable; that check fails before this one in
    // AllInputsValid.
    const std::optional<YearFProblem> problem = ValidateYearFRows(rows_, years, false);
    valid = !problem;
    // Only a failing row reaches the message and the cell editing.
    if (valid) return;
    platform::MsgBox(problem->message, platform::box::OkOnly + platform::box::Exclamation,
                     "Input entry error");
    EditProblemCell(*grdTransientFishing, *problem);
  });
  return valid;
}

bool frmTransientFishing::AllInputsValid() {
  // Short-circuits, so the rows are checked only when both boxes pass.
  return fishing::IsStartFBoxValid(txtStartF, kForm) &&
         fishing::IsNumYearsBoxValid(txtNumYears, kForm) && IsGridValid();
}

void frmTransientFishing::DrawGraph() {
  DrawYearFGraph(*gphFishingMortality, rows_, fishing::BoxText(txtStartF),
                 fishing::BoxText(txtNumYears), true, kForm, false);
}

double frmTransientFishing::FInYear(long Year) const {
  return YearFInYear(rows_, Year, fishing::BoxText(txtStartF), kForm);
}
