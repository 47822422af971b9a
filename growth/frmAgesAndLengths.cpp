/*
 * A modal dialog for maturity and first capture, each entered as an age or a length. Each pair of
 * entry controls shares one place, and a switch button beside the pair flips which one shows. The
 * switches stay disabled until VonBert links a growth component. clsAgesAndLengths::Show copies
 * the four values in, sets the link and both choices, and runs the dialog. On OK it compares the
 * result with the component and returns 2 or 3; otherwise it returns 0.
 */
#include "growth/frmAgesAndLengths.h"

#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "errors/RaisedError.h"
#include "growth/GrowthForms.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsVonBertalanffy.h"
#include "parameters/DialogSupport.h"
#include "parameters/clsDualval.h"
#include "platform/Modal.h"
#include "valuecontrol/EntryControl.h"
#include "valuecontrol/ctrDualval.h"

namespace {

constexpr const char* kForm = "frmAgesAndLengths";
constexpr long kHelpContext = 11216;

// Two double arrows on the button face: blue to the left above, cyan to the right below.
QPixmap SwapPicture() {
  // A 15 by 11 picture on a grey face.
  QPixmap picture(15, 11);
  picture.fill(QColor(192, 192, 192));
  QPainter painter(&picture);
  const auto doubleArrow = [&](int y, int from, int to, const QColor& colour) {
    painter.setPen(colour);
    painter.drawLine(from, y, to, y);
    // dir points back from the tip. The top arrow runs from 11 to 1, so dir is 1 and its heads sit
    // at 1 and 4, with strokes to 3 and 6. The bottom arrow runs 3 to 13, so dir is -1 and its
    // heads sit at 13 and 10.
    const int dir = to > from ? -1 : 1;
    for (int tip : {to, to + 3 * dir}) {
      painter.drawLine(tip, y, tip + 2 * dir, y - 2);
      painter.drawLine(tip, y, tip + 2 * dir, y + 2);
    }
  };
  doubleArrow(2, 11, 1, QColor(0, 0, 255));
  doubleArrow(8, 3, 13, QColor(0, 255, 255));
  return picture;
}

QPushButton* SwitchButton(QWidget* parent, const char* name, const QRect& place) {
  QPushButton* button = dialogs::Button(parent, name, "", place);
  button->setIcon(QIcon(SwapPicture()));
  button->setIconSize(QSize(15, 11));
  button->setToolTip(QStringLiteral("Switch data entry modes"));
  // Disabled until VonBert links a growth component.
  button->setEnabled(false);
  return button;
}

}  // namespace

// The form's choices stay at nothing chosen until Show sets them.
frmAgesAndLengths::frmAgesAndLengths(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      maturityAgeOrLength_(alNothingChosen),
      captureAgeOrLength_(alNothingChosen) {
  using dialogs::TwipRect;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Enter maturity and capture parameters"));
  setModal(true);

  // Lm and Tm share one place, as do Lc and Tc; SetChoice and Switch show one control of each pair
  // and hide the other.
  ctrLm = valuecontrol::EntryControl(this, "ctrLm", TwipRect(120, 60, 4095, 915));
  ctrTm = valuecontrol::EntryControl(this, "ctrTm", TwipRect(120, 60, 4095, 915));
  ctrLc = valuecontrol::EntryControl(this, "ctrLc", TwipRect(120, 1140, 4095, 915));
  ctrTc = valuecontrol::EntryControl(this, "ctrTc", TwipRect(120, 1140, 4095, 915));
  cmdMaturityAgeOrLength =
      SwitchButton(this, "cmdMaturityAgeOrLength", TwipRect(4080, 165, 390, 330));
  cmdCaptureAgeOrLength =
      SwitchButton(this, "cmdCaptureAgeOrLength", TwipRect(4080, 1245, 390, 330));
  cmdOK = dialogs::Button(this, "cmdOK", "OK", TwipRect(360, 2220, 1095, 375));
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", TwipRect(1560, 2220, 1095, 375));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", TwipRect(2760, 2220, 1095, 375));
  setFixedSize(dialogs::Px(4545), dialogs::Px(2700));

  QWidget* order[] = {cmdMaturityAgeOrLength,
                      cmdCaptureAgeOrLength,
                      cmdOK,
                      cmdCancel,
                      cmdHelp,
                      ctrLm,
                      ctrTm,
                      ctrLc,
                      ctrTc};
  // Chains each widget to the next in the listed order: the switches, then the buttons, then the
  // four entries.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  // Each pair shares one place: the control in front must cover the other entirely.
  for (ctrDualval* control : {ctrLm, ctrTm, ctrLc, ctrTc}) control->setAutoFillBackground(true);

  // A switch acts only when its slot holds age or length; any other code leaves both controls as
  // they are.
  connect(cmdMaturityAgeOrLength, &QPushButton::clicked, this,
          [this] { Switch(maturityAgeOrLength_, ctrLm, ctrTm); });
  connect(cmdCaptureAgeOrLength, &QPushButton::clicked, this,
          [this] { Switch(captureAgeOrLength_, ctrLc, ctrTc); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  // Cancel, Esc and the close box only hide the dialog; mblnOK keeps its value.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
}

frmAgesAndLengths::~frmAgesAndLengths() = default;

void frmAgesAndLengths::VonBert(std::shared_ptr<clsVonBertalanffy> vonBert) {
  vonBert_ = std::move(vonBert);
  vonBertLinked_ = true;
  cmdCaptureAgeOrLength->setEnabled(true);
  cmdMaturityAgeOrLength->setEnabled(true);
}

void frmAgesAndLengths::SetChoice(long& slot, long choice, ctrDualval* length, ctrDualval* age) {
  // A code from a file outside the enumeration is shown as nothing chosen, so the user can pick.
  if (choice < alNothingChosen || choice > alEnterLength) choice = alNothingChosen;
  slot = choice;
  // Nothing chosen is stored as alEnterAge with the age control shown, so after this call the slot
  // is always age or length; for example, a code of 5 becomes 0 and then 1.
  if (choice == alNothingChosen || choice == alEnterAge) {
    length->hide();
    age->show();
    slot = alEnterAge;
  } else if (choice == alEnterLength) {
    length->show();
    age->hide();
  }
}

void frmAgesAndLengths::MaturityAgeOrLength(long choice) {
  SetChoice(maturityAgeOrLength_, choice, ctrLm, ctrTm);
}

void frmAgesAndLengths::CaptureAgeOrLength(long choice) {
  SetChoice(captureAgeOrLength_, choice, ctrLc, ctrTc);
}

void frmAgesAndLengths::Switch(long& slot, ctrDualval* length, ctrDualval* age) {
  if (slot == alEnterAge) {
    length->show();
    age->hide();
    slot = alEnterLength;
  } else if (slot == alEnterLength) {
    length->hide();
    age->show();
    slot = alEnterAge;
  }
}

// Without a growth link both switches are disabled, so OK takes the focus; if no widget qualifies,
// the focus is left where it is.
void frmAgesAndLengths::FocusFirst() {
  QWidget* order[] = {cmdMaturityAgeOrLength, cmdCaptureAgeOrLength, cmdOK};
  for (QWidget* widget : order) {
    if (widget->isEnabled() && !widget->isHidden()) {
      widget->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

bool frmAgesAndLengths::IsLmValid() { return ctrLm->IsValid(); }
bool frmAgesAndLengths::IsTMValid() { return ctrTm->IsValid(); }
bool frmAgesAndLengths::IsLCValid() { return ctrLc->IsValid(); }
bool frmAgesAndLengths::IsTCValid() { return ctrTc->IsValid(); }

// Maturity is tested first, and when it fails capture is not tested. A slot holding neither age
// nor length throws error 100, which the guard in cmdOK_Click catches.
bool frmAgesAndLengths::ChoicesValid() {
  bool valid = false;
  if (maturityAgeOrLength_ == alEnterAge) {
    valid = IsTMValid();
  } else if (maturityAgeOrLength_ == alEnterLength) {
    valid = IsLmValid();
  } else {
    throw RaisedError(100, "User has not chosen whether to enter age or length for maturity");
  }
  if (!valid) return false;
  if (captureAgeOrLength_ == alEnterAge) return IsTCValid();
  if (captureAgeOrLength_ == alEnterLength) return IsLCValid();
  throw RaisedError(100, "User has not chosen whether to enter age or length for capture");
}

void frmAgesAndLengths::cmdOK_Click() {
  // A choice read from a file outside the enumeration, or no growth link: the user is told and
  // can still cancel.
  dialogs::Guarded("cmdOK_Click", kForm, growth::kDeliverable, [&] {
    if (ChoicesValid()) {
      mblnOK = true;
      accept();
    }
  });
}

void frmAgesAndLengths::cmdHelp_Click() {
  growth::ShowDialogHelp(kHelpContext, "Error displaying help", kForm);
}

short clsAgesAndLengths::Show() {
  // The form is a local, so it is destroyed when Show returns, whatever the outcome.
  frmAgesAndLengths form(dialogs::DialogOwner());
  form.ctrLm->CopyFrom(*Lm());
  form.ctrTm->CopyFrom(*Tm());
  form.ctrLc->CopyFrom(*Lc());
  form.ctrTc->CopyFrom(*Tc());
  // Linking enables both switch buttons.
  if (vonBertLinked_) form.VonBert(vonBert_);
  // Without a growth link too, one control of each pair shows: they share one place.
  form.CaptureAgeOrLength(captureAgeOrLength_);
  form.MaturityAgeOrLength(maturityAgeOrLength_);
  form.FocusFirst();
  platform::RunModal(form);
  // When the dialog is cancelled or closed, mblnOK stays false and the component is untouched.
  if (!form.mblnOK) return 0;

  // Every test is made: reading a control's Dualval takes its entry in, hidden controls too.
  const bool complete = AllPropertiesEntered();
  const bool lm = Lm()->Equals(form.ctrLm->Dualval());
  const bool tm = Tm()->Equals(form.ctrTm->Dualval());
  const bool lc = Lc()->Equals(form.ctrLc->Dualval());
  const bool tc = Tc()->Equals(form.ctrTc->Dualval());
  const bool capture = form.CaptureAgeOrLength() == captureAgeOrLength_;
  const bool maturity = form.MaturityAgeOrLength() == maturityAgeOrLength_;
  // 3 only when the component was complete and all four values and both choices match.
  if (complete && lm && tm && lc && tc && capture && maturity) return 3;
  // Values are copied back before the choices, and the choices go through the component's setters,
  // so a length choice is checked against the component's own link.
  form.ctrLm->CopyTo(*Lm());
  form.ctrTm->CopyTo(*Tm());
  form.ctrLc->CopyTo(*Lc());
  form.ctrTc->CopyTo(*Tc());
  CaptureAgeOrLength(form.CaptureAgeOrLength());
  MaturityAgeOrLength(form.MaturityAgeOrLength());
  return 2;
}
