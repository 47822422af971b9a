/*
 * Builds the modal dialog that asks for the three inputs of the transient SSB reference point: a
 * target probability, an SSB ratio and a number of years. It comes in two variants, which differ
 * only in row captions, box position, form name and help topic. OK checks each box through
 * CheckNumeric and Refusal and stores the values it accepts. The dialog closes with Continue true
 * only when all three pass; otherwise focus goes to the first refused box. AskSSBRefPtInputs runs
 * the dialog over the dialog owner and returns the three values, or nothing when the user cancels.
 */
#include "main/window/frmSSBRefPtFrontEnd.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <optional>

#include "errors/Pelagon_Error.h"
#include "errors/Trap.h"
#include "errors/TrappedError.h"
#include "main/drivers/SSBRefPtFrontEnd.h"
#include "main/model/Orvanta.h"
#include "parameters/DialogSupport.h"
#include "parameters/NumberBox.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "platform/Numbers.h"

namespace {

constexpr const char* kForm = "frmSSBRefPtFrontEnd";
constexpr const char* kWarnForm = "frmSSBWarn";
constexpr double kMostYears = 32767;  // what SSBRefYears holds
// Runs of this many years or more must be confirmed before they are accepted.
constexpr double kLongRun = 75;

struct RowTexts {
  const char* target;
  const char* ratio;
  const char* years;
  int boxLeft;
  long helpContext;
};

constexpr RowTexts kFrontEndRows{"1)  Target probability (X) = ", "2)          SSB/SSB0  (Y) = ",
                                 "3)   Number of years (N) =", 2280, 11266};
constexpr RowTexts kWarnRows{
    "Target probability (X)  = ", "SSB/SSB0  (Y) = ", "Number of years (N) =", 2040, 10102};

// Indexed by box number, 1 to 3; entry 0 only fills the first slot.
const char* const kNotNumeric[] = {
    "",
    // One message in two lines: the parentheses tell the compiler no comma is missing.
    ("In box 1) Please enter a (target) probability at which the SSB will fall below the "
     "specified proportion of unexploited SSB"),
    "In box 2) Please enter the ratio of SSB to unexploited SSB you require",
    "In box 3) Please enter the number of years over which you wish to run your simulations ",
};

// Why an entry is refused, "" when it passes. A long run is confirmed first.
std::string Refusal(const std::optional<double>& value, int box, double minimum, double maximum) {
  if (!value) return kNotNumeric[box];
  const double x = *value;
  // Boxes 1 and 2 accept only the open interval between minimum and maximum: with 0 and 1, the
  // value 0.1 passes while 0 and 1 are refused.
  if (box != 3) {
    const std::string in = "In " + std::to_string(box) + ") ";
    if (x >= maximum) return in + "The value was too high: Enter a value > 0 and < 1";
    if (x <= minimum) return in + "The value was too low: Enter a value > 0 and < 1";
    return "";
  }
  if (x <= minimum) return "In 3) The number of years must be > 0.";
  // Refused before asking: SSBRefYears could not hold it.
  if (x > kMostYears) return "In 3) The number of years must be <= 32767.";
  // From 75 years up the user is asked to confirm. For example, 100 is asked about and then
  // passes. Cancelling returns the question itself as the refusal, and CheckNumeric then shows it.
  if (x >= maximum) {
    const std::string confirm = "You specifed a value of " + platform::FormatUserNumber(x) +
                                " years. Runs of more than 75 years can take a long time to run. "
                                "To continue press OK";
    if (platform::MsgBox(confirm, platform::box::OkCancel, "Please confirm...") !=
        platform::box::Ok) {
      return confirm;
    }
  }
  // This test comes after the confirmation, so 80.5 is asked about and is still refused.
  if (x != std::floor(x)) return "Number of years must be an integer";
  return "";
}

QLabel* Label(QWidget* parent, const char* name, const char* text, const QRect& place) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  // The row labels line up by their inner blanks.
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(place);
  return label;
}

// A row label drawn as two columns: its number at the left and the rest ending at the box, so that
// the rows line up whatever the font makes of the blanks that align them.
class RowLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    const QString all = text();
    const qsizetype close = all.indexOf(QLatin1Char(')'));
    // Only a ')' among the first three characters marks a row number. "1)  Target..." gives "1)",
    // while "Target probability (X)  = " has its first ')' further on, so it is drawn whole at the
    // right.
    const QString number = close >= 0 && close <= 2 ? all.left(close + 1) : QString();
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QRect area = contentsRect();
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, number);
    // The rest is trimmed, so its blanks no longer decide where it ends; it is right-aligned
    // against the box edge.
    painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, all.mid(number.size()).trimmed());
  }
};

QLabel* RowLabelAt(QWidget* parent, const char* name, const char* text, const QRect& place) {
  auto* label = new RowLabel(QString::fromUtf8(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  return label;
}

QLineEdit* Box(QWidget* parent, const char* name, double value, const QRect& place) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(place);
  numberbox::ShowNumber(box, value);
  return box;
}

// Errors of the OK handler are shown to the user and not logged; the handler goes on.
template <typename Body>
void ShownStep(const char* form, Body&& body) noexcept {
  try {
    body();
  } catch (...) {
    // The inner catch drops any failure in reporting, so nothing escapes the noexcept wrapper.
    try {
      TrappedError error = TrappedError::FromCurrentException();
      const std::string title = errors::TrapText(error.Number, error.Description, "SUB",
                                                 "cmdOK_Click", form, orvanta::kDeliverable);
      Pelagon_Error().HandleError(error, std::nullopt, title, true, false);
    } catch (...) {
    }
  }
}

}  // namespace

frmSSBRefPtFrontEnd::frmSSBRefPtFrontEnd(QWidget* parent, Variant variant)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using dialogs::Px;
  using dialogs::TwipRect;
  // Every variant other than Warn gets the front-end texts, form name and help topic.
  const RowTexts& rows = variant == Variant::Warn ? kWarnRows : kFrontEndRows;
  helpContext_ = rows.helpContext;
  setObjectName(QString::fromLatin1(variant == Variant::Warn ? kWarnForm : kForm));
  setWindowTitle(QStringLiteral("Transient SSB Reference Point "));
  setModal(true);

  Label1 = Label(this, "Label1",
                 "Estimate the fishing mortality rate (F) required to give a probability X of "
                 "reducing the SSB to below a proportion Y of its unexploited level at least once "
                 "in N years.",
                 TwipRect(360, 240, 4815, 615));
  Label1->setWordWrap(true);
  // The sentence takes as many lines as Qt's font needs; everything below moves down with it.
  const int grown = std::max(0, Label1->heightForWidth(Label1->width()) - Label1->height());
  Label1->resize(Label1->width(), Label1->height() + grown);
  const auto below = [grown](int left, int top, int width, int height) {
    return TwipRect(left, top, width, height).translated(0, grown);
  };

  Label3 = Label(this, "Label3", "Please enter X, Y and N below.", below(360, 960, 4695, 255));
  Line1 = new QFrame(this);
  Line1->setObjectName(QStringLiteral("Line1"));
  Line1->setFrameShape(QFrame::HLine);
  Line1->setFrameShadow(QFrame::Sunken);
  Line1->setGeometry(below(120, 1440 - 15, 5400 - 120, 30));

  Label2 = RowLabelAt(this, "Label2", rows.target, below(360, 1800, 1815, 255));
  Label4 = RowLabelAt(this, "Label4", rows.ratio, below(360, 2160, 1815, 255));
  Label5 = RowLabelAt(this, "Label5", rows.years, below(360, 2640, 1815, 255));
  // The boxes stand right of the row labels' whole text in any font, and the labels end there.
  int boxLeft = Px(rows.boxLeft);
  for (QLabel* label : {Label2, Label4, Label5}) {
    // The box column starts at the design position or 4 pixels past the widest label's natural
    // text, whichever lies further right, so all three boxes share one left edge.
    boxLeft = std::max(boxLeft, label->x() + label->sizeHint().width() + 4);
  }
  for (QLabel* label : {Label2, Label4, Label5}) {
    // Each label then ends 4 pixels before that edge, and RowLabel right-aligns its text against
    // it.
    label->resize(boxLeft - 4 - label->x(), label->height());
  }
  // Wide enough to show the most years there can be.
  const int boxWidth =
      std::max(Px(495), fontMetrics().horizontalAdvance(QStringLiteral("32767")) + 12);
  const auto boxAt = [&](int top) {
    // The design rectangle supplies only the top and the height; the left edge comes from boxLeft
    // and the width from boxWidth.
    QRect place = below(0, top, 495, 285).translated(boxLeft, 0);
    place.setWidth(boxWidth);
    return place;
  };
  // The starting values 0.1, 0.2 and 20 all pass the checks as they stand.
  txtTargetProbability = Box(this, "txtTargetProbability", 0.1, boxAt(1800));
  txtSSBratio = Box(this, "txtSSBratio", 0.2, boxAt(2160));
  txtYears = Box(this, "txtYears", 20, boxAt(2640));

  cmdOK = dialogs::Button(this, "cmdOK", "&OK", below(960, 3480, 1095, 375));
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "&Cancel", below(2160, 3480, 1095, 375));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", below(3360, 3480, 1095, 375));
  setFixedSize(Px(5685), Px(4020) + grown);

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  // Cancel, Esc and the close box leave Continue False.
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    continue_ = false;
    reject();
  });
  connect(cmdHelp, &QPushButton::clicked, this, [this] {
    modUsefulFunctions::ShowDialogHelp("orvanta.hlp", helpContext_,
                                       "Error occured when displaying help",
                                       objectName().toStdString(), orvanta::kDeliverable);
  });
}

void frmSSBRefPtFrontEnd::cmdOK_Click() {
  const std::string form = objectName().toStdString();
  // Every box is checked, so the user sees every refusal at once.
  bool valid[4] = {};
  ShownStep(form.c_str(), [&] {
    valid[1] = CheckNumeric(txtTargetProbability, 1, 0, 1);
    // NumberIn is dereferenced only after CheckNumeric accepts, and acceptance needs a number.
    if (valid[1]) targetProb_ = *numberbox::NumberIn(txtTargetProbability);
  });
  ShownStep(form.c_str(), [&] {
    valid[2] = CheckNumeric(txtSSBratio, 2, 0, 1);
    if (valid[2]) ssbRatio_ = *numberbox::NumberIn(txtSSBratio);
  });
  ShownStep(form.c_str(), [&] {
    valid[3] = CheckNumeric(txtYears, 3, 0, kLongRun);
    // The cast cannot overflow: Refusal has already limited the value to whole numbers from 1 to
    // 32767.
    if (valid[3]) years_ = static_cast<short>(*numberbox::NumberIn(txtYears));
  });
  QLineEdit* const boxes[] = {nullptr, txtTargetProbability, txtSSBratio, txtYears};
  // Focus goes to the first refused box in order, with its text left unselected, and the dialog
  // stays open.
  for (int box = 1; box <= 3; ++box) {
    if (!valid[box]) {
      boxes[box]->setFocus(Qt::OtherFocusReason);
      boxes[box]->deselect();
      return;
    }
  }
  continue_ = true;
  accept();
}

bool frmSSBRefPtFrontEnd::CheckNumeric(const QLineEdit* text, int box, double minimum,
                                       double maximum) {
  const errors::TrapSite site{"FUNCTION", "CheckNumeric", objectName().toStdString(),
                              orvanta::kDeliverable};
  std::string message;
  // An entry that could not be checked is not taken.
  if (!errors::RunTrapped(
          site, [&] { message = Refusal(numberbox::NumberIn(text), box, minimum, maximum); })) {
    return false;
  }
  if (message.empty()) return true;
  // Showing the refusal is trapped on its own, so a failed message box still leads to false.
  errors::RunTrapped(site, [&] {
    platform::MsgBox(message, platform::box::OkOnly, "Error inputting parameters");
  });
  return false;
}

std::optional<SSBRefPtInputs> AskSSBRefPtInputs() {
  // Built with only its owner given; the values are read from the dialog after the modal run ends.
  frmSSBRefPtFrontEnd form(dialogs::DialogOwner());
  platform::RunModal(form);
  if (!form.Continue()) return std::nullopt;
  return SSBRefPtInputs{form.SSBRefTargetProb(), form.SSBRefSSBRatio(), form.SSBRefYears()};
}
