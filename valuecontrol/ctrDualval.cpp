/*
 * Provides an entry control for a parameter that is either an exact number typed into a line edit
 * or an uncertain value whose distribution is edited through the bound clsDualval's own Show
 * dialog. Two radio buttons choose the mode; each enables either the text box or the distribution
 * button. The bound value is borrowed from the host, or owned when none is given. Reading Dualval
 * stores the typed number and the mode into it, while setting or copying a value pushes its mode,
 * caption and mean back into the widgets. Each step runs in its own errors::RunTrapped call under
 * a site naming the procedure, and every change to the shown mean emits MeanChanged.
 */
#include "valuecontrol/ctrDualval.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <cmath>
#include <optional>

#include "errors/Trap.h"
#include "parameters/DialogSupport.h"
#include "parameters/NumberBox.h"
#include "parameters/ValueLimits.h"
#include "parameters/clsDualval.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/MessageBox.h"
#include "valuecontrol/modUsefulFunctions.h"

namespace {

// Where a procedure of this control traps its errors.
errors::TrapSite In(const char* kind, const char* procedure) {
  // Only the kind and the procedure vary; the class and file names are the same for every site of
  // this control.
  return {kind, procedure, "ctrDualval", "Dualval.ocx"};
}

using dialogs::Px;
using dialogs::TwipRect;

// Empty when the box does not hold a number, as NumberIn judges it.
std::optional<double> Number(const QLineEdit& box) { return numberbox::NumberIn(&box); }

// The shapes of a normal and a uniform density, each standing on a base line.
QPixmap DistributionPicture() {
  // The 61 by 17 size matches the icon size that the constructor sets on cmdUncertain.
  QPixmap picture(61, 17);
  picture.fill(QColor(192, 192, 192));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPen blue(QColor(0, 0, 255), 1.5);
  const QPen black(Qt::black, 1);
  // At half-pixel heights, the one-pixel lines fall on pixel centres; the base lines are drawn one
  // pixel lower.
  constexpr double base = 14.5;

  QPainterPath bell;
  // The 27 points from x=2 to x=28 trace a bell centred at x=15 with spread 4.5 that rises 11.5
  // above the base. At x=15, z=0 and y=3; at x=2, z is about -2.89, the exponential is about
  // 0.015, and y is about 14.32, almost on the base.
  for (int i = 0; i <= 26; ++i) {
    const double x = 2 + i;
    const double z = (x - 15) / 4.5;
    const double y = base - 11.5 * std::exp(-0.5 * z * z);
    if (i == 0) {
      bell.moveTo(x, y);
    } else {
      bell.lineTo(x, y);
    }
  }
  painter.setPen(blue);
  painter.drawPath(bell);
  // The uniform density is an open box from x=38 to x=56, with its top at y=5.
  painter.drawPolyline(
      QPolygonF({QPointF(38, base), QPointF(38, 5), QPointF(56, 5), QPointF(56, base)}));
  painter.setPen(black);
  // Each shape gets its own base line, with a gap between x=29 and x=34.
  painter.drawLine(QPointF(1, base + 1), QPointF(29, base + 1));
  painter.drawLine(QPointF(34, base + 1), QPointF(60, base + 1));
  return picture;
}

QFrame* FocusMarker(QWidget* parent, const char* name, const QRect& place) {
  auto* marker = new QFrame(parent);
  marker->setObjectName(QString::fromLatin1(name));
  marker->setFrameStyle(QFrame::Box | QFrame::Plain);
  marker->setGeometry(place);
  // The marker stays hidden until eventFilter shows it when its option gets the focus.
  marker->hide();
  return marker;
}

}  // namespace

ctrDualval::ctrDualval(QWidget* parent) : QWidget(parent) {
  fraParameter = new QGroupBox(QStringLiteral("Parameter name"), this);
  fraParameter->setObjectName(QStringLiteral("fraParameter"));
  fraParameter->setGeometry(TwipRect(30, 15, 3945, 885));

  // The markers come first so that the options are drawn over them.
  imgOptExactGotFocus =
      FocusMarker(fraParameter, "imgOptExactGotFocus", TwipRect(165, 360, 345, 345));
  imgOptUncertainGotFocus =
      FocusMarker(fraParameter, "imgOptUncertainGotFocus", TwipRect(2190, 360, 345, 345));

  optExact = new QRadioButton(fraParameter);
  optExact->setObjectName(QStringLiteral("optExact"));
  optExact->setGeometry(TwipRect(240, 435, 210, 195));
  // Exact mode is the start, which matches cmdUncertain being disabled below.
  optExact->setChecked(true);

  txtExact = new QLineEdit(fraParameter);
  txtExact->setObjectName(QStringLiteral("txtExact"));
  txtExact->setGeometry(TwipRect(600, 360, 1095, 345));
  txtExact->setMaxLength(100);

  optUncertain = new QRadioButton(fraParameter);
  optUncertain->setObjectName(QStringLiteral("optUncertain"));
  optUncertain->setGeometry(TwipRect(2265, 435, 195, 195));

  cmdUncertain = new QPushButton(fraParameter);
  cmdUncertain->setObjectName(QStringLiteral("cmdUncertain"));
  cmdUncertain->setGeometry(TwipRect(2640, 360, 1095, 375));
  cmdUncertain->setToolTip(QStringLiteral("Probability distributions"));
  cmdUncertain->setIcon(QIcon(DistributionPicture()));
  cmdUncertain->setIconSize(QSize(61, 17));
  // Without autoDefault, the button does not become the dialog's default when it gets the focus,
  // so Enter still reaches the host's default button.
  cmdUncertain->setAutoDefault(false);
  cmdUncertain->setEnabled(false);

  setTabOrder(optExact, txtExact);
  setTabOrder(txtExact, optUncertain);
  setTabOrder(optUncertain, cmdUncertain);
  resize(sizeHint());

  // clicked also comes from arrow keys moving between the options.
  connect(optExact, &QRadioButton::clicked, this, [this] { optExact_Click(); });
  connect(optUncertain, &QRadioButton::clicked, this, [this] { optUncertain_Click(); });
  // textChanged also fires when the code sets the text, as ShowNumber does, and not only on
  // typing.
  connect(txtExact, &QLineEdit::textChanged, this, [this] { txtExact_Change(); });
  connect(cmdUncertain, &QPushButton::clicked, this, [this] { cmdUncertain_Click(); });
  modUsefulFunctions::HighlightOnFocus(txtExact);
  // The filter drives the focus markers and the handling of the Space key on optExact.
  optExact->installEventFilter(this);
  optUncertain->installEventFilter(this);
}

ctrDualval::~ctrDualval() = default;

QSize ctrDualval::sizeHint() const { return QSize(Px(4005), Px(930)); }

clsDualval& ctrDualval::Bound() {
  // A value is created only when nothing is bound. owned_ keeps every one ever created, so a
  // reference handed out earlier stays valid after a rebind.
  if (bound_ == nullptr) {
    owned_.push_back(std::make_unique<clsDualval>());
    bound_ = owned_.back().get();
  }
  return *bound_;
}

clsDualval& ctrDualval::Dualval() {
  clsDualval& value = Bound();
  // Reading stores into the bound value: the typed number when the box holds one (otherwise the
  // stored mean stays), then the current mode.
  errors::RunTrapped(In("PROPERTY GET", "Dualval"), [&] {
    if (const auto typed = Number(*txtExact)) value.Mean(*typed);
  });
  errors::RunTrapped(In("PROPERTY GET", "Dualval"),
                     [&] { value.UseUncertain(optUncertain->isChecked()); });
  return value;
}

void ctrDualval::Dualval(clsDualval* value) {
  const errors::TrapSite site = In("PROPERTY SET", "Dualval");
  errors::RunTrapped(site, [&] {
    if (value != nullptr) {
      // The pointer is borrowed and not owned, so the host must keep the value alive while it is
      // bound.
      bound_ = value;
    } else {
      // Null binds a fresh owned value; earlier owned ones stay alive in owned_.
      bound_ = nullptr;
      Bound();
    }
  });
  // The mode and caption are applied first, then the mean is written into the box.
  SelectFromValue(site);
  PutMean(site);
}

void ctrDualval::Dimmed(bool dimmed) {
  // dimmed_ lets IsValid accept a dimmed control without any check.
  dimmed_ = dimmed;
  const bool uncertain = optUncertain->isChecked();
  txtExact->setEnabled(!dimmed && !uncertain);
  // cmdUncertain follows only the mode, so in uncertain mode it stays enabled while the control is
  // dimmed.
  cmdUncertain->setEnabled(uncertain);
  optExact->setEnabled(!dimmed);
  optUncertain->setEnabled(!dimmed);
  errors::RunTrapped(In("PROPERTY LET", ""), [&] {
    clsDualval& value = Bound();
    value.Dimmed(dimmed);
    // For example, a value named "Rate" is captioned "Rate (Read Only)" while dimmed.
    const std::string caption = dimmed ? value.Name() + " (Read Only)" : value.Name();
    fraParameter->setTitle(QString::fromStdString(caption));
  });
}

std::string ctrDualval::TextMean() const { return txtExact->text().toStdString(); }

void ctrDualval::CopyFrom(const clsDualval& Origin) {
  const errors::TrapSite site = In("SUB", "CopyFrom");
  // The copied value's own dimmed state is then applied through Dimmed, between selecting the mode
  // and showing the mean.
  errors::RunTrapped(site, [&] { Bound().CopyFrom(Origin); });
  SelectFromValue(site);
  errors::RunTrapped(site, [&] { Dimmed(Bound().Dimmed()); });
  PutMean(site);
}

void ctrDualval::CopyTo(clsDualval& Destination) {
  const errors::TrapSite site = In("SUB", "CopyTo");
  // Only the mode is synced before copying out; unlike reading Dualval, the typed number is not
  // stored first.
  errors::RunTrapped(site, [&] { Bound().UseUncertain(optUncertain->isChecked()); });
  errors::RunTrapped(site, [&] { Bound().CopyTo(Destination); });
}

bool ctrDualval::IsValid() {
  bool result = false;
  if (dimmed_) return true;
  errors::RunTrapped(In("FUNCTION", "IsValid"), [&] {
    clsDualval& value = Bound();
    // Uncertain mode has its own checks; a false result there has already reopened the
    // distribution dialog.
    if (value.UseUncertain()) {
      result = IsValidUncertain();
      return;
    }
    // Exact: the typed number is tested, not stored.
    const auto typed = Number(*txtExact);
    if (!typed) {
      valuecontrol::modUsefulFunctions::RudeMessage(txtExact, value.Name() + " must be a number");
      return;
    }
    std::string message;
    // The typed number is checked against the value's limits, and the name is used to word the
    // message.
    result = value.IsValid(*typed, &message, value.Name());
    if (!result) valuecontrol::modUsefulFunctions::RudeMessage(txtExact, message);
  });
  return result;
}

// Tests the mean that reading Dualval will store: the number in the box when it is one. Every
// failure opens the distribution dialog, and the host's OK must be pressed again.
bool ctrDualval::IsValidUncertain() {
  // The checks run on probe, a local clsDualval built from the bound one, so the typed mean goes
  // into probe rather than into the bound value.
  clsDualval probe = Bound();
  if (const auto typed = Number(*txtExact)) probe.Mean(*typed);
  const std::string& name = probe.Name();

  // The checks run in order: all parameters entered, a distribution type chosen, a valid mean, and
  // for a uniform distribution, its range.
  if (!probe.AllPropertiesEntered()) {
    return ShowUncertainFailure("Some parameters not entered for uncertainty in " + name);
  }
  if (probe.DistributionType() == uncDTNone) {
    return ShowUncertainFailure("Distribution type for " + name + "\r has not been selected.");
  }
  std::string message;
  if (!probe.IsValid(probe.Mean(), &message, name)) return ShowUncertainFailure(message);
  // Any distribution other than uniform passes once the mean is valid.
  if (probe.DistributionType() != uncDTUniform) return true;

  // Both ends of the uniform range, as the distribution dialog checks them.
  message = valuelimits::UniformRangeMessage(
      probe.Mean(), probe.Range(),
      probe.LowerLimitEntered() ? std::optional(probe.LowerLimit()) : std::nullopt,
      probe.UpperLimitEntered() ? std::optional(probe.UpperLimit()) : std::nullopt);
  if (!message.empty()) return ShowUncertainFailure(message);
  return true;
}

bool ctrDualval::ShowUncertainFailure(const std::string& message) {
  // The value box is disabled in this mode, so the focus stays where it is.
  errors::RunTrapped(In("FUNCTION", "IsValid"), [&] {
    platform::MsgBox(message, platform::box::OkOnly + platform::box::Exclamation,
                     "Input entry error");
  });
  // The dialog reopens so that the user can fix the distribution; the result is false whatever the
  // dialog returns.
  Show();
  return false;
}

void ctrDualval::Show() {
  const errors::TrapSite site = In("SUB", "Show");
  // result stays 0 when Bound().Show fails, so the box is then left alone.
  short result = 0;
  // The dialog gets t0_ and the typed mean before it opens.
  errors::RunTrapped(site, [&] { Bound().T0(t0_); });
  errors::RunTrapped(site, [&] {
    if (const auto typed = Number(*txtExact)) Bound().Mean(*typed);
  });
  errors::RunTrapped(site, [&] { result = Bound().Show(""); });
  errors::RunTrapped(site, [&] {
    // A zero result leaves the box unchanged; any other result writes the value's mean back into
    // it.
    if (result == 0) return;
    const QString before = txtExact->text();
    numberbox::ShowNumber(txtExact, Bound().Mean());
    // MeanChanged is raised here only when the shown text actually differs from the text before
    // the dialog.
    if (txtExact->text() != before) RaiseMeanChanged(site);
  });
}

void ctrDualval::SelectFromValue(const errors::TrapSite& site) {
  errors::RunTrapped(site, [&] {
    clsDualval& value = Bound();
    if (value.UseUncertain()) {
      optUncertain->setChecked(true);
      // setChecked does not emit clicked, so the handler is called directly to update the enabled
      // states and the stored mode.
      optUncertain_Click();
    } else {
      optExact->setChecked(true);
      optExact_Click();
    }
  });
  errors::RunTrapped(site, [&] { fraParameter->setTitle(QString::fromStdString(Bound().Name())); });
}

void ctrDualval::PutMean(const errors::TrapSite& site) {
  errors::RunTrapped(site, [&] {
    // With no mean entered, the box keeps whatever text it had.
    if (!Bound().MeanEntered()) return;
    numberbox::ShowNumber(txtExact, Bound().Mean());
    RaiseMeanChanged(site);
  });
}

// The host's handler runs inside this call; the caret is put back where it was before it.
void ctrDualval::RaiseMeanChanged(const errors::TrapSite& site) {
  // The start of a selection wins over the caret. For example, with "12" typed and the caret at 2,
  // the caret goes back to 2 even if the handler rewrites the text.
  const int start =
      txtExact->hasSelectedText() ? txtExact->selectionStart() : txtExact->cursorPosition();
  errors::RunTrapped(site, [&] { Q_EMIT MeanChanged(); });
  errors::RunTrapped(site, [&] { txtExact->setCursorPosition(start); });
}

void ctrDualval::optExact_Click() {
  const errors::TrapSite site = In("SUB", "optExact_Click");
  cmdUncertain->setEnabled(false);
  txtExact->setEnabled(true);
  // While its dialog is still hidden the control cannot take the focus; a focus set now would
  // wrongly land here once the dialog opens.
  if (txtExact->isVisible() && !spaceOnExact_) txtExact->setFocus(Qt::OtherFocusReason);
  // The mode is stored only after the widgets are updated.
  errors::RunTrapped(site, [&] { Bound().UseUncertain(false); });
}

void ctrDualval::optUncertain_Click() {
  cmdUncertain->setEnabled(true);
  txtExact->setEnabled(false);
  errors::RunTrapped(In("SUB", "optUncertain_Click"), [&] { Bound().UseUncertain(true); });
}

void ctrDualval::txtExact_Change() { RaiseMeanChanged(In("SUB", "txtExact_Change")); }

// This takes the same path as a validation failure: the dialog opens, and a nonzero result writes
// the mean back into the box.
void ctrDualval::cmdUncertain_Click() { Show(); }

bool ctrDualval::eventFilter(QObject* watched, QEvent* event) {
  // The option clicks on the release of Space; it is delivered here with the flag up so that the
  // choice leaves the focus where the keyboard user has it, as the arrow keys do.
  if (watched == optExact && event->type() == QEvent::KeyRelease && !spaceOnExact_ &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
    // The rollback raises the flag only for the resend and then lowers it. With the flag up, the
    // resent release passes this filter and optExact_Click leaves the focus alone; returning true
    // drops the original event.
    const QScopedValueRollback<bool> space(spaceOnExact_, true);
    QCoreApplication::sendEvent(optExact, event);
    return true;
  }
  // Only the two options have focus markers; for any other watched object, this is nullptr.
  QFrame* marker = watched == optExact       ? imgOptExactGotFocus
                   : watched == optUncertain ? imgOptUncertainGotFocus
                                             : nullptr;
  if (marker != nullptr) {
    if (event->type() == QEvent::FocusIn) marker->show();
    if (event->type() == QEvent::FocusOut) marker->hide();
  }
  // The base class does not filter, so every event other than the intercepted Space release still
  // reaches its target.
  return QWidget::eventFilter(watched, event);
}
