/*
 * Builds the first SRR dialog: three shape buttons with drawn pictures, a two-way entry method,
 * and a recruitment CV box with a preview of random recruitment. The kChoices table ties each
 * picture and method to one SRR type. Clicks on shapes or methods look the type up there and keep
 * type_ and the enabled options in step. clsSRR::Show fills the dialog and runs it, stores the
 * chosen type and CV, then shows the chosen relationship's own dialog, restoring the earlier state
 * if that dialog is cancelled.
 */
#include "recruitment/frmSRRInput.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <cmath>
#include <optional>

#include "errors/RaisedError.h"
#include "parameters/DialogSupport.h"
#include "parameters/NumberBox.h"
#include "parameters/modUsefulFunctions.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/GraphControl.h"
#include "platform/GraphPalette.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "recruitment/SRRForms.h"
#include "recruitment/clsGenericSRR.h"

namespace {

constexpr const char* kForm = "frmSRRInput";
constexpr long kHelpContext = 11222;
// The mean of the preview's random series and the height of its flat line.
constexpr double kMeanRecruitment = 100;

// What each type looks like in the dialog: the picture of its shape and, where the shape has
// more than one, the method of entering its parameters (true: estimates of biomass or recruits).
struct Choice {
  SRRTypes type;
  int picture;
  std::optional<bool> estimates;
};

// Each picture has at most one type per method. The constant shape has no method, so ChoiceAt
// matches it whichever option is checked.
constexpr Choice kChoices[] = {
    {srrBevHoltStandard, 0, false},         {srrBevHoltSteepness, 0, true},
    {srrRickerStandard, 1, false},          {srrRickerMaximum, 1, true},
    {srrConstantStandard, 2, std::nullopt},
};

// The picture that a choice of method selects while no type is chosen.
constexpr int kFirstPicture = 0;

// A linear search that returns null for srrNone or for any type not in the table.
const Choice* ChoiceOf(SRRTypes type) {
  for (const Choice& choice : kChoices) {
    if (choice.type == type) return &choice;
  }
  return nullptr;
}

// The type of a picture with the given method, or the picture's only type.
const Choice* ChoiceAt(int picture, bool estimates) {
  for (const Choice& choice : kChoices) {
    // A choice with no method matches either option, so picture 2 always yields
    // srrConstantStandard.
    if (choice.picture == picture && (!choice.estimates || *choice.estimates == estimates)) {
      return &choice;
    }
  }
  return nullptr;
}

// The picture of a shape: recruitment against the stock, drawn over the shape's name.
QIcon ShapePicture(int shape) {
  QPixmap picture(72, 48);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawLine(4, 44, 68, 44);
  painter.drawLine(4, 44, 4, 4);
  QPainterPath curve;
  for (int i = 0; i <= 60; ++i) {
    const double s = i / 60.0;
    double r = 0.5;
    // Shape 0 rises and levels off, shape 1 rises then falls, and any other shape keeps the flat r
    // = 0.5.
    if (shape == 0) r = 2 * s / (0.4 + 2 * s) * 1.1;
    if (shape == 1) r = 2.6 * s * std::exp(-2.2 * s) * 1.9;
    // r = 0 lies at y = 42, just above the axis at 44, and r = 1 would reach y = 8; x runs from 6
    // to 66 inside the axes.
    const QPointF point(6 + i, 42 - 34 * r);
    if (i == 0) {
      curve.moveTo(point);
    } else {
      curve.lineTo(point);
    }
  }
  painter.setPen(QPen(Qt::blue, 2));
  painter.drawPath(curve);
  return QIcon(picture);
}

}  // namespace

// Builds every control at twip positions converted by dialogs::TwipRect, then wires the clicks;
// the first shape and the estimates method start checked.
frmSRRInput::frmSRRInput(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using dialogs::TwipRect;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Choose type of stock-recruit relationship (SRR)"));
  setModal(true);

  // The shape's name under its picture, on two lines where one is too narrow.
  const char* names[] = {"Beverton-Holt\nSRR", "Ricker SRR", "Constant SRR"};
  // The buttons are auto-exclusive, so one shape is checked at a time, and each click reports its
  // index to optSRRType_Click.
  for (int i = 0; i < 3; ++i) {
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("optSRRType%1").arg(i));
    button->setText(QString::fromLatin1(names[i]));
    button->setIcon(ShapePicture(i));
    button->setIconSize(QSize(72, 48));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setGeometry(TwipRect(120, 180 + 1260 * i, 1575, 1275));
    // The filter lets a double click choose the shape and continue.
    button->installEventFilter(this);
    connect(button, &QToolButton::clicked, this, [this, i] { optSRRType_Click(i); });
    optSRRType[static_cast<std::size_t>(i)] = button;
  }
  // The first shape starts checked; SRRType later moves the checks to the stored type.
  optSRRType[0]->setChecked(true);

  fraFormulation = new QGroupBox(QStringLiteral("Method of entering SRR parameters"), this);
  fraFormulation->setObjectName(QStringLiteral("fraFormulation"));
  fraFormulation->setGeometry(TwipRect(1920, 120, 4095, 1215));
  optEnterSSB0 =
      new QRadioButton(QStringLiteral("Use estimates of biomass or recruits"), fraFormulation);
  optEnterSSB0->setObjectName(QStringLiteral("optEnterSSB0"));
  optEnterSSB0->setGeometry(TwipRect(120, 300, 3855, 375));
  optEnterSSB0->setChecked(true);
  optEnterParameters = new QRadioButton(QStringLiteral("Use standard parameters"), fraFormulation);
  optEnterParameters->setObjectName(QStringLiteral("optEnterParameters"));
  optEnterParameters->setGeometry(TwipRect(120, 720, 3855, 315));
  // Both methods are filtered too, so a double click on one also continues.
  for (QRadioButton* option : {optEnterSSB0, optEnterParameters}) option->installEventFilter(this);
  connect(optEnterSSB0, &QRadioButton::clicked, this, [this] { optEnterSSB0_Click(); });
  connect(optEnterParameters, &QRadioButton::clicked, this, [this] { optEnterParameters_Click(); });

  fraRecruitmentCV = new QGroupBox(QStringLiteral("CV on annual recruitment"), this);
  fraRecruitmentCV->setObjectName(QStringLiteral("fraRecruitmentCV"));
  fraRecruitmentCV->setGeometry(TwipRect(1920, 1500, 4095, 3795));
  gphRecruitmentCV = new platform::GraphControl(fraRecruitmentCV);
  gphRecruitmentCV->setObjectName(QStringLiteral("gphRecruitmentCV"));
  gphRecruitmentCV->setGeometry(TwipRect(120, 240, 3855, 3015));
  gphRecruitmentCV->NumSets(2);
  gphRecruitmentCV->BottomTitle("Year");
  gphRecruitmentCV->LeftTitle("Recruitment deviation");
  lblCV = new QLabel(QStringLiteral("Recruitment CV:"), fraRecruitmentCV);
  lblCV->setObjectName(QStringLiteral("lblCV"));
  lblCV->setGeometry(TwipRect(360, 3420, 1500, 255));
  txtRecruitmentCV = new QLineEdit(fraRecruitmentCV);
  txtRecruitmentCV->setObjectName(QStringLiteral("txtRecruitmentCV"));
  txtRecruitmentCV->setGeometry(TwipRect(1920, 3360, 1215, 315));
  txtRecruitmentCV->setMaxLength(255);
  modUsefulFunctions::HighlightOnFocus(txtRecruitmentCV);
  // Each edit redraws the preview, which draws a fresh random series every time.
  connect(txtRecruitmentCV, &QLineEdit::textChanged, this, [this] {
    dialogs::Guarded("txtRecruitmentCV_Change", kForm, srrforms::kDeliverable,
                     [&] { DrawGraph(); });
  });

  cmdOK = dialogs::Button(this, "cmdOK", "Continue...", TwipRect(6240, 240, 1095, 375));
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", TwipRect(6240, 660, 1095, 375));
  cmdApply = dialogs::Button(this, "cmdApply", "&Apply", TwipRect(6240, 1080, 1095, 375));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", TwipRect(6240, 1680, 1095, 375));
  // Wider and taller than the picture buttons need, so that the options and the preview's titles
  // are not cut by Qt's fonts.
  setFixedSize(dialogs::Px(7470), dialogs::Px(5445));

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  // Cancel, Esc and the close box only hide the dialog; mblnOK keeps its value.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [] { srrforms::ShowHelp(kHelpContext, kForm); });
}

frmSRRInput::~frmSRRInput() = default;

bool frmSRRInput::eventFilter(QObject* watched, QEvent* event) {
  // A double click on a shape or an entry method chooses it and continues.
  if (event->type() == QEvent::MouseButtonDblClick) {
    // Only enabled buttons react, so a disabled method cannot be chosen this way; cmdOK_Click
    // still validates before accepting.
    if (auto* button = qobject_cast<QAbstractButton*>(watched); button && button->isEnabled()) {
      button->click();
      cmdOK_Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmSRRInput::EnableFormulation(bool enabled) {
  fraFormulation->setEnabled(enabled);
  optEnterSSB0->setEnabled(enabled);
  optEnterParameters->setEnabled(enabled);
}

void frmSRRInput::SRRType(SRRTypes type) {
  srrforms::Trapped("PROPERTY LET", "SRRType", kForm, [&] {
    // srrNone is stored as srrBevHoltSteepness. A fresh relationship therefore opens on the first
    // picture with optEnterSSB0 checked.
    type_ = type == srrNone ? srrBevHoltSteepness : type;
    const Choice* choice = ChoiceOf(type_);
    // A type outside the table is kept in type_ but moves no controls.
    if (!choice) return;
    if (choice->estimates)
      (*choice->estimates ? optEnterSSB0 : optEnterParameters)->setChecked(true);
    optSRRType[static_cast<std::size_t>(choice->picture)]->setChecked(true);
    EnableFormulation(choice->estimates.has_value());
  });
}

void frmSRRInput::optSRRType_Click(int index) {
  srrforms::Trapped("SUB", "optSRRType_Click", kForm, [&] {
    // The shape's type depends on the method now checked, except for picture 2. Only an index
    // outside the table gets no choice.
    const Choice* choice = ChoiceAt(index, optEnterSSB0->isChecked());
    if (!choice) return;
    EnableFormulation(choice->estimates.has_value());
    type_ = choice->type;
  });
}

void frmSRRInput::ChooseMethod(bool estimates, const char* problem) {
  int picture = kFirstPicture;
  // With no type yet, the method picks the first picture's type and enables the options.
  if (type_ == srrNone) {
    EnableFormulation(true);
    optSRRType[kFirstPicture]->setChecked(true);
  } else {
    // The shape stays; a shape with one method has nothing to choose.
    const Choice* now = ChoiceOf(type_);
    // Thrown for the constant shape, whose options are disabled, or for a type outside the table;
    // it leaves through the caller's srrforms::Trapped call.
    if (!now || !now->estimates) throw RaisedError(100, problem);
    picture = now->picture;
  }
  // Never null here, because pictures 0 and 1 have both methods. For example, Ricker standard
  // (picture 1) with estimates = true becomes srrRickerMaximum.
  type_ = ChoiceAt(picture, estimates)->type;
}

void frmSRRInput::optEnterSSB0_Click() {
  srrforms::Trapped("SUB", "optEnterSSB0_Click", kForm,
                    [&] { ChooseMethod(true, "Problem in EnterSSB0"); });
}

void frmSRRInput::optEnterParameters_Click() {
  srrforms::Trapped("SUB", "optEnterParameters_Click", kForm,
                    [&] { ChooseMethod(false, "Problem in EnterParameters"); });
}

bool frmSRRInput::IsSRRTypeValid() {
  bool valid = false;
  srrforms::Trapped("FUNCTION", "IsSRRTypeValid", kForm, [&] {
    valid = type_ != srrNone;
    if (!valid) platform::MsgBox("You must select one of the recruitment types.");
  });
  return valid;
}

bool frmSRRInput::IsRecruitmentCVValid() {
  bool valid = false;
  srrforms::Trapped("FUNCTION", "IsRecruitmentCVValid", kForm, [&] {
    const std::optional<double> cv = numberbox::NumberIn(txtRecruitmentCV);
    // Empty or non-numeric text fails in the same way as a negative number.
    valid = cv && *cv >= 0;
    if (!valid) {
      modUsefulFunctions::RudeMessage(txtRecruitmentCV,
                                      "Recruitment CV must be a number greater than zero.");
    }
  });
  return valid;
}

bool frmSRRInput::AllInputsValid() {
  bool valid = false;
  srrforms::Trapped("FUNCTION", "AllInputsValid", kForm,
                    [&] { valid = IsSRRTypeValid() && IsRecruitmentCVValid(); });
  return valid;
}

void frmSRRInput::DrawGraph() {
  namespace colour = platform::graphcolor;
  srrforms::Trapped("SUB", "DrawGraph", kForm, [&] {
    platform::GraphControl& graph = *gphRecruitmentCV;
    const std::optional<double> cv = numberbox::NumberIn(txtRecruitmentCV);
    // Written as !(*cv >= 0) so that a NaN is rejected too; the series are greyed, not cleared.
    if (!cv || !(*cv >= 0)) {
      // Redraws only on the change to grey, so repeated invalid edits leave the graph alone.
      if (graph.Color(1) != colour::LightGrey || graph.Color(2) != colour::LightGrey) {
        graph.Color(1, colour::LightGrey);
        graph.Color(2, colour::LightGrey);
        graph.Draw();
      }
      return;
    }
    graph.LabelEvery(kLabelEvery);
    graph.TickEvery(kLabelEvery);
    graph.NumPoints(kYears);
    // Set 1 is the random series and set 2 the flat mean of 100. Points are 1-based and labels
    // count years from 0, so the 51 points are labelled 0 to 50.
    for (int i = 0; i < graph.NumPoints(); ++i) {
      const double deviate =
          modUsefulFunctions::RanLogNorm(kMeanRecruitment, kMeanRecruitment * *cv);
      graph.Value(1, i + 1, static_cast<float>(deviate));
      graph.Value(2, i + 1, static_cast<float>(kMeanRecruitment));
      graph.Label(i + 1, std::to_string(i));
    }
    graph.Color(1, colour::Blue);
    graph.Color(2, colour::Blue);
    graph.Draw();
  });
}

void frmSRRInput::cmdOK_Click() {
  srrforms::Trapped("SUB", "cmdOK_Click", kForm, [&] {
    // Invalid input leaves the dialog open with mblnOK false.
    if (AllInputsValid()) {
      mblnOK = true;
      accept();
    }
  });
}

void frmSRRInput::cmdApply_Click() {
  dialogs::Guarded("cmdApply_Click", kForm, srrforms::kDeliverable, [&] {
    // Apply redraws only after a valid CV and, unlike typing, tells the user when the CV is wrong.
    if (IsRecruitmentCVValid()) DrawGraph();
  });
}

short clsSRR::Show() {
  // Runs each stage under its own Trapped call, naming clsSRR's Show as the place.
  const auto step = [](auto&& body) { srrforms::Trapped("FUNCTION", "Show", "clsSRR", body); };
  frmSRRInput form(dialogs::DialogOwner());
  // DialogType and DialogCV supply the stored values; a CV is filled in only when one is
  // available.
  step([&] { form.SRRType(DialogType()); });
  step([&] {
    if (const std::optional<double> cv = DialogCV()) {
      numberbox::ShowNumber(form.txtRecruitmentCV, *cv);
    }
  });
  // Drawn here as well, so the preview starts greyed when no CV was filled in.
  step([&] { form.DrawGraph(); });
  step([&] { platform::RunModal(form); });
  // Cancel, Esc or the close box leave mblnOK false and change nothing that is stored.
  if (!form.mblnOK) return 0;

  // Kept so that a cancel in the relationship's dialog undoes the first stage as well.
  const SRRTypes previousType = type_;
  const bool previousTypeEntered = typeEntered_;
  const double previousCV = cv_;
  const bool previousCVEntered = cvEntered_;
  // The shared pointer keeps the previous relationship object alive for the restore.
  const std::shared_ptr<clsGenericSRR> previousCurrent = current_;
  short result = 0;
  step([&] {
    const std::optional<double> cv = numberbox::NumberIn(form.txtRecruitmentCV);
    // Error 13 is raised if the box holds no number, which the OK path's check in cmdOK_Click
    // prevents.
    if (!cv) throw RaisedError(13, "Type mismatch");
    result = TakeFromTypeDialog(*cv, form.SRRType());
  });
  if (result == 0) return 0;
  // Stays 3 when type_ is srrNone and no relationship dialog is shown.
  short relationship = 3;
  step([&] {
    if (type_ != srrNone) relationship = current_->Show();
  });
  // Any non-zero result from the relationship keeps the new type and CV.
  if (relationship == 0) {
    type_ = previousType;
    typeEntered_ = previousTypeEntered;
    cv_ = previousCV;
    cvEntered_ = previousCVEntered;
    current_ = previousCurrent;
  }
  return BothStages(result, relationship);
}
