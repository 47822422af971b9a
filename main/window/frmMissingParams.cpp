/*
 * Builds a dialog that asks for the two settings a parameter file may lack: age or length basis,
 * and estimated or true F. Each setting is an editable combo box whose first entry starts out
 * selected. OK maps the chosen texts onto method_ and estimateF_, which the accessors expose, and
 * leaves the dialog open; Cancel rejects it.
 */
#include "main/window/frmMissingParams.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "main/model/Orvanta.h"
#include "parameters/DialogSupport.h"
#include "platform/MessageBox.h"

namespace {

constexpr const char* kForm = "frmMissingParams";

QComboBox* Choices(QWidget* parent, const char* name, const QRect& place,
                   std::initializer_list<const char*> entries) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  // The box is editable, so its current text may be something typed that matches no entry;
  // cmdOK_Click therefore compares texts, not indexes.
  box->setEditable(true);
  box->setGeometry(place);
  for (const char* entry : entries) box->addItem(QString::fromLatin1(entry));
  return box;
}

}  // namespace

frmMissingParams::frmMissingParams(QWidget* parent) : QDialog(parent) {
  using dialogs::TwipRect;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Parameters missing from input file"));

  Label2 = new QLabel(QStringLiteral("Length or Age based"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setGeometry(TwipRect(120, 360, 1575, 375));
  cboMethod =
      Choices(this, "cboMethod", TwipRect(1680, 360, 2295, 315), {"Age based", "Length based"});
  Label1 = new QLabel(QStringLiteral("True or Estimated F"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(TwipRect(120, 1200, 1455, 255));
  cboTrueOrEstimatedF = Choices(this, "cboTrueOrEstimatedF", TwipRect(1680, 1200, 2295, 315),
                                {"Use Estimated F", "Use TRUE F"});

  cmdOK = dialogs::Button(this, "cmdOK", "&OK", TwipRect(600, 2640, 1095, 375));
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "&Cancel", TwipRect(1800, 2640, 1095, 375));
  // The help button has no topic.
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", TwipRect(3000, 2640, 1095, 375));
  // The captions need their whole width in any font; the boxes move right to make room.
  int shift = 0;
  for (QLabel* label : {Label2, Label1}) {
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    // Both boxes share cboMethod's left edge, so one shift puts them 6 pixels past the wider
    // caption. A caption ending at x 120, with boxes at 112, gives shift 14; captions ending left
    // of 106 give 0.
    shift = std::max(shift, label->geometry().right() + 6 - cboMethod->x());
  }
  for (QComboBox* box : {cboMethod, cboTrueOrEstimatedF}) box->move(box->x() + shift, box->y());
  // The window widens by the same shift, so the moved boxes stay inside it.
  resize(dialogs::Px(4680) + shift, dialogs::Px(3195));

  connect(cmdOK, &QPushButton::clicked, this, [this] {
    dialogs::Guarded("cmdOK_Click", kForm, orvanta::kDeliverable, [this] { cmdOK_Click(); });
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmMissingParams::cmdOK_Click() {
  const QString method = cboMethod->currentText();
  if (method == QLatin1String("Age based")) {
    method_ = 2;
  } else if (method == QLatin1String("Length based")) {
    method_ = 1;
  } else {
    // The user may type into the box; the dialog stays open for a proper choice.
    platform::MsgBox("Fatal error: Method selection", platform::box::OkOnly);
    return;
  }
  // An unknown F text leaves estimateF_ as it was and shows no message, unlike an unknown method
  // text.
  const QString f = cboTrueOrEstimatedF->currentText();
  if (f == QLatin1String("Use Estimated F")) {
    estimateF_ = false;
  } else if (f == QLatin1String("Use TRUE F")) {
    estimateF_ = true;
  }
}
