/*
 * Lets the user pick a normal, lognormal or uniform distribution for an uncertain value, enter its
 * mean with a CV (or SD) or a range, and preview its density curve. The checked option button
 * decides which spread box shows and which of three graphs, stacked in one place, DrawGraph fills;
 * every edit or option change redraws. Optional lower and upper limits bound both the checks run
 * on OK and Apply and the range of the drawn curves. clsDualval::Show sets T0 mode, the values,
 * the limits and read-only state in that order, then runs the dialog and writes changed values
 * back.
 */
#include "parameters/frmDualval.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "errors/Pelagon_Error.h"
#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "errors/TrappedError.h"
#include "parameters/DensityPreview.h"
#include "parameters/DistributionPictures.h"
#include "parameters/NumberBox.h"
#include "parameters/ValueLimits.h"
#include "parameters/modUsefulFunctions.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/GraphControl.h"
#include "platform/Help.h"
#include "platform/Modal.h"
#include "platform/Numbers.h"
#include "platform/clsSharedSettings.h"

namespace {

namespace muf = modUsefulFunctions;

constexpr char kForm[] = "frmDualval";
constexpr char kDeliverable[] = "Quendry.dll";
constexpr char kHelpFile[] = "orvanta.hlp";
constexpr long kHelpContext = 11203;
constexpr int kMaxTextLength = 255;
constexpr QSize kGraphSize(400, 230);

std::string Num(double x) { return platform::FormatUserNumber(x, 15); }

// Gives no value when the box's text is not a number, which each check below turns into a "must be
// a number" message.
std::optional<double> Number(const QLineEdit* box) { return numberbox::NumberIn(box); }

// Where a procedure of this form traps its errors.
errors::TrapSite At(const char* kind, const char* procedure,
                    const char* deliverable = kDeliverable) {
  return {kind, procedure, kForm, deliverable};
}

// Every text box holds up to 255 characters and is 90 pixels wide.
QLineEdit* NewTextBox(const char* name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setMaxLength(kMaxTextLength);
  box->setFixedWidth(90);
  return box;
}

QLabel* NewLabel(const char* name, const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

QPushButton* NewButton(const char* name, const char* text, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(text), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

frmDualval::frmDualval(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Choose distribution for uncertainty"));

  static const char* const optionNames[] = {"Normal distribution", "Lognormal distribution",
                                            "Uniform distribution"};
  auto* options = new QButtonGroup(this);
  options->setExclusive(true);
  // Button i stands for DistributionTypeEnum value i: DistributionType indexes the array by the
  // enum and casts the checked index back.
  for (int i = 0; i < 3; ++i) {
    auto* option = new QToolButton(this);
    option->setObjectName(QStringLiteral("optDistributionType") + QString::number(i));
    option->setText(QString::fromLatin1(optionNames[i]));
    option->setToolButtonStyle(Qt::ToolButtonIconOnly);
    option->setIcon(DistributionPictures::OptionIcon(i, font()));
    option->setIconSize(DistributionPictures::kPictureSize);
    option->setCheckable(true);
    options->addButton(option, i);
    optDistributionType[static_cast<std::size_t>(i)] = option;
  }
  // Checked before the toggled signals are connected, so no redraw runs during construction;
  // ParamsOrRanges is called by hand below instead.
  optDistributionType[uncDTNormal]->setChecked(true);

  fraGraph = new QGroupBox(QStringLiteral("Graph of probability distribution"), this);
  fraGraph->setObjectName(QStringLiteral("fraGraph"));
  // The three graphs share one place of fixed size, which stays when all are hidden.
  auto* graphArea = new QFrame(fraGraph);
  graphArea->setFrameShape(QFrame::StyledPanel);
  graphArea->setFrameShadow(QFrame::Sunken);
  graphArea->setFixedSize(kGraphSize);
  auto* graphLayout = new QGridLayout(graphArea);
  graphLayout->setContentsMargins(1, 1, 1, 1);
  const struct {
    platform::GraphControl** member;
    const char* name;
  } graphs[] = {
      {&gphNormal, "gphNormal"}, {&gphLognormal, "gphLognormal"}, {&gphUniform, "gphUniform"}};
  for (const auto& graph : graphs) {
    *graph.member = new platform::GraphControl(graphArea);
    (*graph.member)->setObjectName(QString::fromLatin1(graph.name));
    // All three graphs sit in cell 0, 0, so ShowOnly decides which one is seen.
    graphLayout->addWidget(*graph.member, 0, 0);
  }

  lblMean = NewLabel("lblMean", "Mean:", fraGraph);
  txtMean = NewTextBox("txtMean", fraGraph);
  lblCV = NewLabel("lblCV", "CV:", fraGraph);
  txtCV = NewTextBox("txtCV", fraGraph);
  lblRange = NewLabel("lblRange", "Range:", fraGraph);
  txtRange = NewTextBox("txtRange", fraGraph);
  NBT0Label = NewLabel("NBT0Label", "(NB not CV)", fraGraph);
  // The boxes keep their places whichever of them shows.
  for (QWidget* widget : {static_cast<QWidget*>(NBT0Label), static_cast<QWidget*>(lblCV),
                          static_cast<QWidget*>(lblRange)}) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
  }
  lblMean->setBuddy(txtMean);
  lblCV->setBuddy(txtCV);
  lblRange->setBuddy(txtRange);
  auto* inputs = new QGridLayout;
  inputs->addWidget(lblMean, 0, 0, Qt::AlignRight);
  inputs->addWidget(txtMean, 0, 1);
  inputs->setColumnMinimumWidth(2, 24);
  // The CV and Range labels share column 3 and their boxes column 4; ParamsOrRanges shows only one
  // pair.
  inputs->addWidget(lblCV, 0, 3, Qt::AlignRight);
  inputs->addWidget(lblRange, 0, 3, Qt::AlignRight);
  inputs->addWidget(txtCV, 0, 4);
  inputs->addWidget(txtRange, 0, 4);
  inputs->addWidget(NBT0Label, 0, 5);
  inputs->setColumnStretch(6, 1);
  auto* frameLayout = new QVBoxLayout(fraGraph);
  frameLayout->addWidget(graphArea);
  frameLayout->addLayout(inputs);

  cmdOK = NewButton("cmdOK", "OK", this);
  cmdOK->setDefault(true);
  cmdCancel = NewButton("cmdCancel", "Cancel", this);
  cmdApply = NewButton("cmdApply", "Apply", this);
  cmdHelp = NewButton("cmdHelp", "&Help", this);

  auto* optionColumn = new QVBoxLayout;
  for (QToolButton* option : optDistributionType) optionColumn->addWidget(option);
  optionColumn->addStretch();
  auto* upper = new QHBoxLayout;
  upper->addLayout(optionColumn);
  upper->addWidget(fraGraph);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {cmdOK, cmdCancel, cmdApply, cmdHelp}) buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(upper);
  layout->addLayout(buttons);
  // The dialog cannot be resized and takes the size its layout asks for.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  ParamsOrRanges();

  for (int i = 0; i < 3; ++i) {
    connect(optDistributionType[static_cast<std::size_t>(i)], &QToolButton::toggled, this,
            [this, i](bool on) {
              if (on) optDistributionType_Click(i);
            });
  }
  connect(txtMean, &QLineEdit::textChanged, this,
          [this] { TextChanged(txtMean, "txtMean_Change"); });
  connect(txtCV, &QLineEdit::textChanged, this, [this] { TextChanged(txtCV, "txtCV_Change"); });
  connect(txtRange, &QLineEdit::textChanged, this,
          [this] { TextChanged(txtRange, "txtRange_Change"); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });

  FormLoadStuff();
}

// Clears the limits and mblnOK; clsDualval::Show calls it again after T0, so any limits must be
// set after this call.
void frmDualval::FormLoadStuff() {
  lowerLimitSet_ = false;
  upperLimitSet_ = false;
  mblnOK = false;
}

// In T0 mode the spread is entered as an SD: the label reads SD, lognormal is disabled, and
// DrawGraph uses the number as the normal curve's SD instead of mean times CV.
void frmDualval::T0(bool t0) {
  t0_ = t0;
  lblCV->setText(t0 ? QStringLiteral("SD:") : QStringLiteral("CV:"));
  optDistributionType[uncDTLognormal]->setEnabled(!t0 && !dimmed_);
  ParamsOrRanges();
}

void frmDualval::LowerLimit(double limit) {
  lowerLimit_ = limit;
  lowerLimitSet_ = true;
}

void frmDualval::UpperLimit(double limit) {
  upperLimit_ = limit;
  upperLimitSet_ = true;
}

void frmDualval::DistributionType(DistributionTypeEnum type) {
  // uncDTNone keeps the current choice; values outside uncDTNone to uncDTUniform raise error 40.
  if (type == uncDTNone) return;
  if (type < uncDTNone || type > uncDTUniform) {
    throw RaisedError(40, "Distribution type not allowed.");
  }
  optDistributionType[static_cast<std::size_t>(type)]->setChecked(true);
}

DistributionTypeEnum frmDualval::DistributionType() const {
  for (int i = 0; i < 3; ++i) {
    if (optDistributionType[static_cast<std::size_t>(i)]->isChecked()) {
      return static_cast<DistributionTypeEnum>(i);
    }
  }
  // With all three buttons unchecked, normal is reported.
  return uncDTNormal;
}

// Each call with true appends " (Read Only)" to the title again, so the title must be set first.
// Disabling hides no box, and the CV and Range boxes still follow the distribution.
void frmDualval::Dimmed(bool dimmed) {
  dimmed_ = dimmed;
  if (dimmed) setWindowTitle(windowTitle() + QStringLiteral(" (Read Only)"));
  for (QWidget* input : {static_cast<QWidget*>(txtMean), static_cast<QWidget*>(txtCV),
                         static_cast<QWidget*>(txtRange), static_cast<QWidget*>(lblMean),
                         static_cast<QWidget*>(lblCV), static_cast<QWidget*>(lblRange)}) {
    input->setEnabled(!dimmed);
  }
  optDistributionType[uncDTNormal]->setEnabled(!dimmed);
  optDistributionType[uncDTLognormal]->setEnabled(!dimmed && !t0_);
  optDistributionType[uncDTUniform]->setEnabled(!dimmed);
}

// The value passes when LimitMessage returns an empty message for x against Lower() and Upper();
// the message, if any, goes to ErrorString when one is given.
bool frmDualval::IsValid(double x, std::string* ErrorString, const std::string& VarName) const {
  const std::string message = valuelimits::LimitMessage(x, Lower(), Upper(), VarName);
  if (ErrorString != nullptr) *ErrorString = message;
  return message.empty();
}

// Read-only forms skip every check. The checks stop at the first failure, so only one message
// appears, and the CV and range checks see a mean that has already passed.
bool frmDualval::AllInputsValid() {
  if (dimmed_) return true;
  try {
    return IsMeanValid() && IsCVValid() && IsRangeValid();
  } catch (...) {
    errors::TrapError(At("FUNCTION", "AllInputsValid"));
    return false;
  }
}

bool frmDualval::IsMeanValid() {
  try {
    const std::optional<double> mean = Number(txtMean);
    std::string message;
    if (!mean) {
      message = "Mean must be a number";
    } else {
      const double m = *mean;
      switch (DistributionType()) {
        case uncDTNormal:
          // A zero mean is allowed in T0 mode, where the spread is an SD rather than a ratio to
          // the mean.
          if (m == 0 && !t0_) {
            message = "Mean cannot be 0 because CV will be undefined.\rUse uniform distribution.";
          } else {
            IsValid(m, &message, "Mean");
          }
          break;
        case uncDTLognormal: {
          // The bottom is never below 0, so with no lower limit the mean must be above 0; with an
          // upper limit of 10 the allowed span is 0 < Mean < 10, both ends excluded.
          const double bottom = muf::MaxOf(lowerLimitSet_ ? lowerLimit_ : 0.0, 0.0);
          if (upperLimitSet_) {
            if (!(bottom < m && m < upperLimit_)) {
              message = "Allowable values: " + Num(bottom) + " < Mean < " + Num(upperLimit_);
            }
          } else if (!(m > bottom)) {
            message = "Mean must be greater than " + Num(bottom);
          }
          break;
        }
        default:
          IsValid(m, &message, "Mean");
          break;
      }
    }
    if (message.empty()) return true;
    muf::RudeMessage(txtMean, message);
  } catch (...) {
    errors::TrapError(At("FUNCTION", "IsMeanValid", "Quendry"));
  }
  return false;
}

bool frmDualval::IsCVValid() {
  try {
    const DistributionTypeEnum type = DistributionType();
    if (type == uncDTUniform) return true;
    const std::optional<double> cv = Number(txtCV);
    std::string message;
    if (!cv) {
      message = "CV must be a number";
    } else if (!(*cv > 0)) {
      message = "CV must be greater than zero.";
    } else if (type == uncDTLognormal && lowerLimitSet_) {
      const double mean = Number(txtMean).value_or(0);
      const double mode = mean / std::pow(1 + *cv * *cv, 1.5);
      if (mode < lowerLimit_) {
        const double largest = std::sqrt(std::pow(mean / lowerLimit_, 2.0 / 3.0) - 1);
        message = "CV too high, maximum height is below the lower limit. \rAllowed values: CV <= " +
                  Num(muf::RoundSigDigits(largest, 3));
      }
    }
    if (message.empty()) return true;
    muf::RudeMessage(txtCV, message);
  } catch (...) {
    errors::TrapError(At("FUNCTION", "IsCVValid"));
  }
  return false;
}

bool frmDualval::IsRangeValid() {
  try {
    // Only the uniform type uses the range.
    if (DistributionType() != uncDTUniform) return true;
    const std::optional<double> range = Number(txtRange);
    std::string message;
    if (!range) {
      message = "Range must be a number";
    } else if (!(*range > 0)) {
      message = "Range must be greater than zero.";
    } else {
      const double mean = Number(txtMean).value_or(0);
      // For a positive range the result rests on UniformRangeMessage, which weighs mean and range
      // against the limits; an empty message passes.
      message = valuelimits::UniformRangeMessage(mean, *range, Lower(), Upper());
    }
    if (message.empty()) return true;
    muf::RudeMessage(txtRange, message);
  } catch (...) {
    errors::TrapError(At("FUNCTION", "IsRangeValid"));
  }
  return false;
}

void frmDualval::ParamsOrRanges() {
  const bool spreadAsCV = DistributionType() != uncDTUniform;
  lblCV->setVisible(spreadAsCV);
  txtCV->setVisible(spreadAsCV);
  lblRange->setVisible(!spreadAsCV);
  txtRange->setVisible(!spreadAsCV);
  // The NB label shows only while a CV box is in use in T0 mode.
  NBT0Label->setVisible(spreadAsCV && t0_);
}

void frmDualval::optDistributionType_Click(int index) {
  errors::RunTrapped(At("SUB", "optDistributionType_Click"), [&] {
    ParamsOrRanges();
    const QToolButton* option = optDistributionType[static_cast<std::size_t>(index)];
    // A disabled or hidden option does not redraw.
    if (option->isEnabled() && !option->isHidden()) DrawGraph();
  });
}

void frmDualval::TextChanged(QLineEdit* box, const char* procedure) {
  errors::RunTrapped(
      At("SUB", procedure),
      [&] {
        // Only a visible, enabled box redraws, and focus goes back to it only once the dialog is
        // on screen, so values filled in before showing do not move focus.
        if (box->isEnabled() && !box->isHidden()) DrawGraph();
        if (isVisible()) box->setFocus();
      },
      true);
}

void frmDualval::cmdOK_Click() {
  errors::RunTrapped(At("SUB", "cmdOK_Click"), [&] {
    // On a failed check the dialog stays open with mblnOK still false.
    if (!AllInputsValid()) return;
    mblnOK = true;
    accept();
  });
}

void frmDualval::cmdApply_Click() {
  errors::RunTrapped(
      At("SUB", "cmdApply_Click"),
      [&] {
        // Apply redraws only after every check passes, and leaves the dialog open.
        if (AllInputsValid()) DrawGraph();
      },
      true);
}

// Cancel, Esc and the close box: the dialog hides and the owner unloads it.
void frmDualval::reject() {
  // With mblnOK false, clsDualval::Show returns 0.
  mblnOK = false;
  QDialog::reject();
}

void frmDualval::cmdHelp_Click() {
  modUsefulFunctions::ShowDialogHelp(kHelpFile, kHelpContext, "Error when displaying help", kForm,
                                     kDeliverable);
}

// Runs on every activation; when the shared setting asks for SD, the CV label reads SD even
// outside T0 mode.
void frmDualval::Form_Activate() {
  errors::RunTrapped(
      At("SUB", "Form_Activate"),
      [&] {
        if (clsSharedSettings().SpreadAsSD()) lblCV->setText(QStringLiteral("SD:"));
      },
      true);
}

bool frmDualval::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Form_Activate();
  return QDialog::event(event);
}

// Hides every graph but the one given; nullptr hides all three.
void frmDualval::ShowOnly(platform::GraphControl* graph) {
  for (platform::GraphControl* each : {gphNormal, gphLognormal, gphUniform}) {
    if (each != graph) each->Visible(false);
  }
  if (graph != nullptr) graph->Visible(true);
}

// Limits that are set pull the drawn span in; unset limits leave it as it is.
void frmDualval::ClipToLimits(double& low, double& high) const {
  if (lowerLimitSet_ && low < lowerLimit_) low = lowerLimit_;
  if (upperLimitSet_ && high > upperLimit_) high = upperLimit_;
}

void frmDualval::DrawGraph() {
  try {
    // The first draw starts with all graphs hidden, whatever state they were built in.
    if (!drawnOnce_) {
      ShowOnly(nullptr);
      drawnOnce_ = true;
    }
    bool drawn = false;
    // Each case draws only when its inputs pass tests like those the checks use, but shows no
    // message; when nothing is drawn, all graphs are hidden so no stale curve remains.
    if (const std::optional<double> mean = Number(txtMean)) {
      const double m = *mean;
      switch (DistributionType()) {
        case uncDTNormal:
          if (const std::optional<double> cv = Number(txtCV)) {
            if (t0_) {
              if (*cv > 0 && IsValid(m)) drawn = DrawNormalGraph(m, *cv);
            } else if (m != 0 && *cv > 0 && IsValid(m)) {
              // Outside T0 mode the SD is |mean × CV|, so mean 10 and CV 0.2 give an SD of 2.
              drawn = DrawNormalGraph(m, std::fabs(m * *cv));
            }
          }
          break;
        case uncDTLognormal:
          if (const std::optional<double> cv = Number(txtCV)) {
            bool drawable = m > 0 && *cv > 0;
            if (drawable && lowerLimitSet_) {
              drawable = m / std::pow(1 + *cv * *cv, 1.5) > lowerLimit_;
            }
            if (drawable && upperLimitSet_) drawable = m < upperLimit_;
            if (drawable) drawn = DrawLogNormalGraph(m, std::fabs(m * *cv));
          }
          break;
        default:
          if (const std::optional<double> range = Number(txtRange)) {
            const double r = *range;
            bool drawable = r > 0;
            // The whole span must lie strictly inside the limits: mean 5 and range 4 cover 3 to 7,
            // so a lower limit of 3 stops the graph.
            if (drawable && lowerLimitSet_) drawable = m - r / 2 > lowerLimit_;
            if (drawable && upperLimitSet_) drawable = m + r / 2 < upperLimit_;
            if (drawable) drawn = DrawUniformGraph(m, r);
          }
          break;
      }
    }
    if (!drawn) ShowOnly(nullptr);
  } catch (...) {
    errors::TrapError(At("SUB", "DrawGraph"));
  }
}

bool frmDualval::DrawNormalGraph(double mean, double sd) {
  try {
    // The curve spans three SDs either side, clipped to the limits: mean 10 and SD 2 give 4 to 16,
    // or 5 to 16 under a lower limit of 5. The density at the mean is passed as the curve's
    // height.
    double low = mean - 3 * sd;
    double high = mean + 3 * sd;
    ClipToLimits(low, high);
    if (!DensityPreview::PlotCurve(*gphNormal, low, high, &muf::NormDist, mean, sd,
                                   muf::NormDist(mean, mean, sd))) {
      // A refused plot returns false, and DrawGraph then hides every graph.
      return false;
    }
    ShowOnly(gphNormal);
    return true;
  } catch (...) {
    errors::TrapError(At("SUB", "DrawNormalGraph"));
    return false;
  }
}

bool frmDualval::DrawLogNormalGraph(double mean, double sd) {
  try {
    double low = 0;
    double high = 0;
    DensityPreview::LognormalMinMax(mean, sd, low, high);
    // When the low end is under a tenth of the mean, the curve starts at 0 instead: mean 10 with a
    // low end of 0.5 starts at 0.
    if (mean / 10 > low) low = 0;
    ClipToLimits(low, high);
    if (!DensityPreview::PlotCurve(*gphLognormal, low, high, &muf::LogNormDist, mean, sd,
                                   DensityPreview::LognormalPeak(mean, sd))) {
      return false;
    }
    ShowOnly(gphLognormal);
    return true;
  } catch (...) {
    errors::TrapError(At("SUB", "DrawLogNormalGraph"));
    return false;
  }
}

bool frmDualval::DrawUniformGraph(double mean, double range) {
  try {
    if (!DensityPreview::PlotUniform(*gphUniform, mean, range)) return false;
    ShowOnly(gphUniform);
    return true;
  } catch (...) {
    errors::TrapError(At("SUB", "DrawUniformGraph"));
    return false;
  }
}

// Returns 0 when cancelled, 1 when closed with OK in read-only mode, 3 when OK left every entered
// value as it was, and 2 when the values were written back. Each setting step is trapped on its
// own, so one bad value does not stop the rest.
short clsDualval::Show(const std::string& strAddToCaption) {
  const errors::TrapSite site{"FUNCTION", "Show", "clsDualval", kDeliverable};
  auto trapped = [&](auto&& step) { errors::RunTrapped(site, step); };
  short result = 0;
  try {
    frmDualval form(QApplication::activeWindow());
    // T0 comes first because it sets the SD label and whether lognormal may be chosen;
    // FormLoadStuff then clears the limits, so they are set after it.
    form.T0(t0Mode_);
    form.FormLoadStuff();
    form.setWindowTitle(QString::fromStdString("Choose distribution for uncertainty in " +
                                               strAddToCaption + name_));
    // Setting the text or the type fires the change handlers, which draw with whatever limits are
    // known so far; the DrawGraph after the limits redraws with all of them.
    if (meanEntered_) trapped([&] { numberbox::ShowNumber(form.txtMean, mean_); });
    if (distributionTypeEntered_) trapped([&] { form.DistributionType(distributionType_); });
    if (cvEntered_) trapped([&] { numberbox::ShowNumber(form.txtCV, cv_); });
    if (rangeEntered_) {
      trapped([&] { numberbox::ShowNumber(form.txtRange, range_); });
    }
    if (lowerLimitEntered_) form.LowerLimit(lowerLimit_);
    if (upperLimitEntered_) form.UpperLimit(upperLimit_);
    // Comes after the title is set, since Dimmed appends to it.
    if (dimmedEntered_) form.Dimmed(dimmed_);
    form.DrawGraph();
    platform::RunModal(form);

    if (!form.mblnOK) return 0;
    // Read-only returns before anything is read back, going by the stored dimmed_ rather than by
    // whether it was entered.
    if (dimmed_) return 1;

    const DistributionTypeEnum type = form.DistributionType();
    const std::optional<double> mean = Number(form.txtMean);
    const bool uniform = type == uncDTUniform;
    const std::optional<double> spread = Number(uniform ? form.txtRange : form.txtCV);
    // Unchanged needs every property entered and exact equality of the type, the mean and the
    // spread that type uses: the range for uniform, the CV otherwise.
    const bool unchanged = AllPropertiesEntered() && mean && *mean == mean_ &&
                           type == distributionType_ && spread &&
                           *spread == (uniform ? range_ : cv_);
    if (unchanged) return 3;
    // Set before writing back, so a trapped failure in any of the writes still returns 2.
    result = 2;
    trapped([&] { DistributionType(type); });
    trapped([&] {
      if (!mean) throw RaisedError(13, "Type mismatch");
      Mean(*mean);
    });
    trapped([&] {
      if (!spread) throw RaisedError(13, "Type mismatch");
      if (uniform) {
        Range(*spread);
      } else {
        CV(*spread);
      }
    });
  } catch (...) {
    errors::TrapError(site);
  }
  return result;
}
