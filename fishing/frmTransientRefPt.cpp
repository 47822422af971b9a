/*
 * Builds the "SSB Reference Point" dialog with an initial F box and a years box, and lets
 * clsTransientFishing::ShowRefPt read and write it. Its OK handler copies both boxes into members
 * before validating, then accepts only when both boxes pass. ShowRefPt fills the boxes, runs the
 * dialog modally and, after OK, stores the F as the SSB reference point and the years. It returns
 * 3 when the values match and every property is entered, 2 otherwise, and 0 when OK was not used.
 */
#include "fishing/frmTransientRefPt.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "errors/RaisedError.h"
#include "fishing/FishingForms.h"
#include "fishing/FishingSupport.h"
#include "fishing/clsTransientFishing.h"
#include "parameters/DialogSupport.h"
#include "parameters/NumberBox.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/Modal.h"

namespace {

constexpr const char* kForm = "frmTransientRefPt";
constexpr long kHelpContext = 11266;

// An unstyled box at a pixel rectangle, unlike the shared TextBox used by the other dialogs.
QLineEdit* PlainBox(QWidget* parent, const char* name, const QRect& place) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(place);
  return box;
}

QLabel* Label(QWidget* parent, const char* name, const char* text, const QRect& place) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  return label;
}

}  // namespace

frmTransientRefPt::frmTransientRefPt(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using dialogs::TwipRect;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("SSB Reference Point"));
  setModal(true);

  fraFishingMortality = new QGroupBox(QStringLiteral("Fishing mortality"), this);
  fraFishingMortality->setObjectName(QStringLiteral("fraFishingMortality"));
  fraFishingMortality->setGeometry(TwipRect(120, 120, 3135, 1275));
  lblStartF = Label(fraFishingMortality, "lblStartF",
                    "Initial equilibrium F:", TwipRect(120, 360, 2100, 255));
  txtStartF = PlainBox(fraFishingMortality, "txtStartF", TwipRect(2220, 300, 795, 350));
  lblNumYears =
      Label(fraFishingMortality, "lblNumYears", "Number of years:", TwipRect(120, 840, 2100, 255));
  txtNumYears = PlainBox(fraFishingMortality, "txtNumYears", TwipRect(2220, 780, 795, 350));

  cmdOK = dialogs::Button(this, "cmdOK", "OK", TwipRect(3480, 180, 1095, 375));
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", TwipRect(3480, 600, 1095, 375));
  cmdApply = dialogs::Button(this, "cmdApply", "Apply", TwipRect(3480, 1020, 1095, 375));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", TwipRect(3480, 1620, 1095, 375));
  setFixedSize(dialogs::Px(4680), dialogs::Px(2130));

  // Twenty years is the default, shown unless ShowRefPt finds the years already entered.
  txtNumYears->setText(QStringLiteral("20"));
  mblnOK = false;

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  // Cancel, Esc and the close box hide the dialog with mblnOK False, which the owner reads as
  // cancelled.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this, [] {
    for (int request = 0; request < 2; ++request) {
      modUsefulFunctions::ShowDialogHelp(fishing::kHelpFile, kHelpContext,
                                         "Could not display help ", "cmdHelp of frm Transient",
                                         fishing::kDeliverable);
    }
  });
}

void frmTransientRefPt::cmdOK_Click() {
  // Each step is a separate Trapped call with the same procedure name.
  const auto step = [](auto&& body) { fishing::Trapped("SUB", "cmdOK_Click", kForm, body); };
  // Reads the leading number of the text, or 0 when there is none, before any validation.
  step([&] { fMortAllYears_ = fishing::LeadingNumber(fishing::BoxText(txtStartF)).value_or(0); });
  step([&] {
    // Rounds to the nearest whole number, with halves to even: 3.7 gives 4 and 2.5 gives 2.
    const double years =
        std::nearbyint(fishing::LeadingNumber(fishing::BoxText(txtNumYears)).value_or(0));
    // Years outside the short range raise error 6; a NaN fails this test as well.
    if (!(years >= -32768 && years <= 32767)) throw RaisedError(6, "Overflow");
    numYears_ = static_cast<short>(years);
  });
  bool valid = false;
  step([&] {
    valid = fishing::IsStartFBoxValid(txtStartF, kForm) &&
            fishing::IsNumYearsBoxValid(txtNumYears, kForm);
  });
  // On failure the dialog stays open with mblnOK unchanged.
  if (!valid) return;
  mblnOK = true;
  accept();
}

short clsTransientFishing::ShowRefPt() {
  short result = 0;
  fishing::Trapped("FUNCTION", "ShowRefPt", "clsTransientFishing", [&] {
    frmTransientRefPt form(dialogs::DialogOwner());
    if (numYearsEntered_) form.txtNumYears->setText(QString::number(numYears_));
    // Puts the stored initial F in the box when it was entered, and the box stays empty otherwise.
    if (startFEntered_) numberbox::ShowNumber(form.txtStartF, startF_);
    platform::RunModal(form);
    if (!form.mblnOK) return;

    // OK validated both boxes, so both readings convert.
    const double f = *numberbox::NumberIn(form.txtStartF);
    const long years = *fishing::BoxWholeNumber(form.txtNumYears);
    // The setters run below whether the result is 3 or 2.
    result = f == fSSBRefPt_ && years == numYears_ && AllPropertiesEntered() ? 3 : 2;
    NumYears(years);
    FSSBRefPt(f);
  });
  return result;
}
