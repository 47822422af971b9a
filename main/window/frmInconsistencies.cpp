/*
 * Implements the cross-check dialog that the model drives through the CrossCheckDialog interface.
 * LoadListBox fills a checkable list from the model's Status flags: one row per raised warning,
 * ticked while its heed flag is set. Selecting a row shows the catalogue's explanation for the
 * temporary model and sets the captions of the one or two remedy buttons. A remedy button opens
 * the named parameter dialog; when that reports a change, the check runs again and the list is
 * reloaded. Unticking a row clears the warning's heed flag, unless the catalogue says the warning
 * cannot be ignored; then the tick comes back and the reason is shown. OK closes with mblnOK true
 * only when no row is ticked.
 */
#include "main/window/frmInconsistencies.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <string>
#include <vector>

#include "errors/Pelagon_Error.h"
#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "main/model/CrossCheckCatalogue.h"
#include "main/model/Orvanta.h"
#include "main/model/clsSimpleModel.h"
#include "main/window/CrossCheckRemedies.h"
#include "parameters/DialogSupport.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "recruitment/SRRKinds.h"
#include "recruitment/clsSRR.h"

namespace {

constexpr const char* kForm = "frmInconsistencies";
constexpr long kHelpContext = 11246;

// Every trap in this form reports the form name and the deliverable; only the kind and the
// procedure vary.
errors::TrapSite Site(const char* kind, const char* procedure) {
  return {kind, procedure, kForm, orvanta::kDeliverable};
}

// The label breaks lines at newlines; the catalogue's texts break them with carriage returns.
QString Shown(const std::string& text) {
  return QString::fromStdString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// The height the label needs for its longest text, the length checks with 15-digit values.
int LongestExplanationHeight(const QLabel& label) {
  std::vector<std::string> texts;
  for (int i = clsSimpleModel::kFirstWarning; i <= clsSimpleModel::kLastWarning; ++i) {
    texts.emplace_back(crosscheck::WarningOf(i).explanation);
  }
  for (int number : {crosscheck::kLmAboveLinfinity, crosscheck::kLcAboveLinfinity}) {
    texts.push_back(crosscheck::LengthExplanation(number, 95, -1234567.89012345, 1234567.89012345));
  }
  texts.push_back(crosscheck::EquilibriumExplanation(srrNone));
  for (const srr::Kind& kind : srr::Kinds()) {
    texts.push_back(crosscheck::EquilibriumExplanation(kind.type));
  }
  int height = 0;
  for (const std::string& text : texts) {
    // The 100000 height leaves wrapping unbounded, so the returned rectangle's height is what the
    // text needs at the label's present width.
    const QRect needed = label.fontMetrics().boundingRect(
        QRect(0, 0, label.width(), 100000), Qt::TextWordWrap | Qt::AlignLeft, Shown(text));
    height = std::max(height, needed.height());
  }
  return height;
}

// The width a list needs to show its longest name beside the item's box.
int LongestNameWidth(const QListWidget& list) {
  constexpr int kBoxAndMargins = 40;
  int width = 0;
  for (int i = clsSimpleModel::kFirstWarning; i <= clsSimpleModel::kLastWarning; ++i) {
    width = std::max(width, list.fontMetrics().horizontalAdvance(
                                QString::fromUtf8(crosscheck::WarningOf(i).listName)));
  }
  // The 40 pixels cover the check box and the item margins beside the text.
  return width + kBoxAndMargins;
}

}  // namespace

frmInconsistencies::frmInconsistencies(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using dialogs::TwipRect;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Cross-check parameter values"));
  setModal(true);

  lstInconsistencies = new QListWidget(this);
  lstInconsistencies->setObjectName(QStringLiteral("lstInconsistencies"));
  lstInconsistencies->setGeometry(TwipRect(120, 240, 3135, 2595));

  fraHighlightedOption = new QFrame(this);
  fraHighlightedOption->setObjectName(QStringLiteral("fraHighlightedOption"));
  fraHighlightedOption->setFrameStyle(QFrame::Box | QFrame::Sunken);
  fraHighlightedOption->setGeometry(TwipRect(3480, 120, 4695, 2895));
  lblErrorMessage = new QLabel(QStringLiteral("Display text of error message warning here."),
                               fraHighlightedOption);
  lblErrorMessage->setObjectName(QStringLiteral("lblErrorMessage"));
  lblErrorMessage->setWordWrap(true);
  lblErrorMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblErrorMessage->setGeometry(TwipRect(240, 360, 2535, 2355));
  cmdChangePar1 = dialogs::Button(fraHighlightedOption, "cmdChangePar1", "Choice 1",
                                  TwipRect(3000, 360, 1455, 495));
  cmdChangePar2 = dialogs::Button(fraHighlightedOption, "cmdChangePar2", "Choice 2",
                                  TwipRect(3000, 960, 1455, 495));
  cmdIgnore =
      dialogs::Button(fraHighlightedOption, "cmdIgnore", "Ignore", TwipRect(3000, 1860, 1455, 375));
  cmdIgnoreAll = dialogs::Button(fraHighlightedOption, "cmdIgnoreAll", "Ignore all",
                                 TwipRect(3000, 2340, 1455, 375));
  // The user decides warning by warning, through the boxes.
  cmdIgnore->setVisible(false);
  cmdIgnoreAll->setVisible(false);

  cmdOK = dialogs::Button(this, "cmdOK", "OK", TwipRect(4440, 3180, 1095, 375));
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", TwipRect(5640, 3180, 1095, 375));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", TwipRect(6840, 3180, 1095, 375));
  // The longest explanation must fit in any font: what it needs beyond the label, everything
  // below the label moves down and the dialog grows.
  const int extra =
      std::max(0, LongestExplanationHeight(*lblErrorMessage) - lblErrorMessage->height());
  // The label and its frame grow by the same amount. The list grows too, so its bottom stays level
  // with the frame's.
  lblErrorMessage->resize(lblErrorMessage->width(), lblErrorMessage->height() + extra);
  fraHighlightedOption->resize(fraHighlightedOption->width(),
                               fraHighlightedOption->height() + extra);
  lstInconsistencies->resize(lstInconsistencies->width(), lstInconsistencies->height() + extra);
  // Likewise the longest list name, with its box, moves everything right of the list.
  const int wider =
      std::max(0, LongestNameWidth(*lstInconsistencies) - lstInconsistencies->width());
  lstInconsistencies->resize(lstInconsistencies->width() + wider, lstInconsistencies->height());
  fraHighlightedOption->move(fraHighlightedOption->x() + wider, fraHighlightedOption->y());
  // These buttons take both shifts: right by the list's extra width and down by the extra height.
  for (QPushButton* button : {cmdOK, cmdCancel, cmdHelp}) {
    button->move(button->x() + wider, button->y() + extra);
  }
  setFixedSize(dialogs::Px(8280) + wider, dialogs::Px(3660) + extra);

  for (int i = clsSimpleModel::kFirstWarning; i <= clsSimpleModel::kLastWarning; ++i) {
    // The array is indexed by warning number; entries below kFirstWarning stay empty.
    checkNames_[static_cast<std::size_t>(i)] = QString::fromUtf8(crosscheck::WarningOf(i).listName);
  }

  // The slots catch their own errors: none may pass through Qt's signal dispatch.
  connect(lstInconsistencies, &QListWidget::currentRowChanged, this, [this] {
    errors::RunTrapped(Site("SUB", "lstInconsistencies_Click"),
                       [this] { UpdateTextandCommandButtons(); });
  });
  // itemChanged also fires for setCheckState calls made in code, by the Ignore buttons and by
  // lstInconsistencies_ItemCheck itself. Every tick change therefore passes through the same
  // not-ignorable check.
  connect(lstInconsistencies, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    errors::RunTrapped(Site("SUB", "lstInconsistencies_ItemCheck"),
                       [&] { lstInconsistencies_ItemCheck(item); });
  });
  connect(cmdChangePar1, &QPushButton::clicked, this, [this] {
    errors::RunTrapped(Site("SUB", "cmdChangePar1_Click"),
                       [this] { ChooseShowParameters(cmdChangePar1->text()); });
  });
  connect(cmdChangePar2, &QPushButton::clicked, this, [this] {
    errors::RunTrapped(Site("SUB", "cmdChangePar2_Click"),
                       [this] { ChooseShowParameters(cmdChangePar2->text()); });
  });
  connect(cmdIgnore, &QPushButton::clicked, this, [this] { cmdIgnore_Click(); });
  connect(cmdIgnoreAll, &QPushButton::clicked, this, [this] { cmdIgnoreAll_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  // Cancel, Esc and the close box only hide the dialog; the heed choices are dropped.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
}

frmInconsistencies::~frmInconsistencies() = default;

void frmInconsistencies::ShowModal() { platform::RunModal(*this); }

void frmInconsistencies::Hide() { hide(); }

void frmInconsistencies::LoadListBox() {
  const errors::TrapSite site = Site("SUB", "LoadListBox");
  errors::RunTrapped(site, [this] {
    // Emptying the list is no selection by the user: the remedy buttons stay as they are.
    const QSignalBlocker quiet(lstInconsistencies);
    lstInconsistencies->clear();
  });
  QWidget* const controls[] = {cmdChangePar1, cmdChangePar2, cmdIgnore, cmdIgnoreAll,
                               lstInconsistencies};
  // With the consistent flag set, nothing is listed. The message replaces the explanation, and the
  // list and remedy buttons stay disabled until a later load finds warnings.
  if (Status()[crosscheck::kConsistentItem]) {
    lblErrorMessage->setText(QStringLiteral("All parameters are consistent."));
    for (QWidget* control : controls) control->setEnabled(false);
    return;
  }
  for (QWidget* control : controls) control->setEnabled(true);
  for (int i = clsSimpleModel::kFirstWarning; i <= clsSimpleModel::kLastWarning; ++i) {
    // Only raised warnings are listed, in catalogue order, each ticked from its current heed flag.
    if (!Status()[static_cast<std::size_t>(i)]) continue;
    errors::RunTrapped(site, [&] {
      // Made whole before it joins the list: a half-made item would report an empty box.
      auto* item = new QListWidgetItem(checkNames_[static_cast<std::size_t>(i)]);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(HeedWarnings(i) ? Qt::Checked : Qt::Unchecked);
      lstInconsistencies->addItem(item);
    });
  }
  errors::RunTrapped(site, [this] {
    // Setting the row raises the selection event, which updates the explanation.
    lstInconsistencies->setCurrentRow(0);
    UpdateTextandCommandButtons();
    lstInconsistencies->update();
  });
}

void frmInconsistencies::UpdateTextandCommandButtons() {
  // Made visible first, so that a warning with a second remedy gets the button back after a
  // one-remedy warning hid it.
  cmdChangePar2->setVisible(true);
  const QListWidgetItem* item = lstInconsistencies->currentItem();
  if (item == nullptr) return;
  // NumberOf maps the list name back to the warning number. A result of 0 means no such name, and
  // the text and captions stay as they were.
  const int number = crosscheck::NumberOf(item->text().toStdString());
  if (number == 0) return;
  const crosscheck::Warning& warning = crosscheck::WarningOf(number);
  if (mobjTempModel() == nullptr)
    throw RaisedError(91, "Object variable or With block variable not set");
  lblErrorMessage->setText(Shown(crosscheck::Explanation(number, *mobjTempModel())));
  cmdChangePar1->setText(QString::fromUtf8(warning.firstRemedy));
  // An empty second remedy means the warning offers only one, so Choice 2 is hidden.
  if (*warning.secondRemedy == '\0') {
    cmdChangePar2->setVisible(false);
  } else {
    cmdChangePar2->setText(QString::fromUtf8(warning.secondRemedy));
  }
  lstInconsistencies->update();
}

void frmInconsistencies::lstInconsistencies_ItemCheck(QListWidgetItem* item) {
  // Only unticking is tested here; a tick always goes on to set the heed flag.
  const bool ticked = item->checkState() == Qt::Checked;
  const int number = crosscheck::NumberOf(item->text().toStdString());
  if (!ticked && number != 0 && mobjTempModel() != nullptr &&
      crosscheck::CannotBeIgnored(number, *mobjTempModel())) {
    item->setCheckState(Qt::Checked);  // comes back here ticked
    // A box that ticks itself again would look like a fault: say why and what to enter.
    platform::MsgBox(crosscheck::NotIgnorableMessage(number),
                     platform::box::OkOnly + platform::box::Information, "Cross check parameters");
    return;
  }
  // The tick state is passed explicitly, so the heed flag follows the box instead of flipping.
  HeedWarningsItemChecked(item->text(), ticked);
}

void frmInconsistencies::HeedWarningsItemChecked(const QString& name, std::optional<bool> value) {
  errors::RunTrapped(Site("SUB", "HeedWarningsItemChecked"), [&] {
    for (int i = clsSimpleModel::kFirstWarning; i <= clsSimpleModel::kLastWarning; ++i) {
      // Only the first warning whose list name matches is changed; a name that matches none leaves
      // every flag alone.
      if (checkNames_[static_cast<std::size_t>(i)] != name) continue;
      const bool heed = value.value_or(!HeedWarnings(i));
      // Clearing is refused here as well, so every caller gets the rule; with no value, a heeded
      // warning that cannot be ignored simply stays heeded.
      if (!heed && mobjTempModel() != nullptr && crosscheck::CannotBeIgnored(i, *mobjTempModel())) {
        return;
      }
      HeedWarnings(i, heed);
      return;
    }
  });
}

void frmInconsistencies::ChooseShowParameters(const QString& caption) {
  // A caption that names no dialog makes the click do nothing.
  if (!crosscheck::OpensADialog(caption.toStdString())) return;
  if (mobjTempModel() == nullptr)
    throw RaisedError(91, "Object variable or With block variable not set");
  // Only result 2, altered, leads on. Cancelled, not changed and -1 leave the list and text as
  // they are.
  if (crosscheck::ShowRemedy(caption.toStdString(), *mobjTempModel()) != 2) return;
  // The main window must learn that a parameter changed, however this dialog is left.
  NoteRemedyAltered();
  // The check runs before the reload, so the rebuilt list reflects the altered parameter.
  CheckParameters();
  LoadListBox();
}

void frmInconsistencies::cmdOK_Click() {
  errors::RunTrapped(Site("SUB", "cmdOK_Click"), [this] {
    // A ticked row is a warning still heeded. One such row keeps the dialog open with ok_
    // unchanged.
    for (int row = 0; row < lstInconsistencies->count(); ++row) {
      if (lstInconsistencies->item(row)->checkState() == Qt::Checked) {
        platform::MsgBox("Possible problems with parameters have not been resolved",
                         platform::box::OkOnly + platform::box::Exclamation,
                         "Cross check parameters");
        return;
      }
    }
    // ok_ is set before accept, so mblnOK reads true once the modal run ends.
    ok_ = true;
    accept();
  });
}

void frmInconsistencies::cmdIgnore_Click() {
  errors::RunTrapped(Site("SUB", "cmdIgnore_Click"), [this] {
    QListWidgetItem* item = lstInconsistencies->currentItem();
    if (item != nullptr) item->setCheckState(Qt::Unchecked);
  });
}

void frmInconsistencies::cmdIgnoreAll_Click() {
  errors::RunTrapped(Site("SUB", "cmdIgnoreAll_Click"), [this] {
    for (int row = 0; row < lstInconsistencies->count(); ++row) {
      // Each unticking raises itemChanged, so rows that cannot be ignored tick themselves again,
      // each with its own message.
      lstInconsistencies->item(row)->setCheckState(Qt::Unchecked);
    }
  });
}

void frmInconsistencies::cmdHelp_Click() {
  bool shown = false;
  // A throw from the help call counts as not shown, so both failures lead to the same error
  // message.
  try {
    shown = platform::ShowHelpContext("orvanta.hlp", kHelpContext);
  } catch (...) {
    shown = false;
  }
  if (shown) return;
  errors::RunTrapped(Site("SUB", "cmdHelp_Click"), [] {
    Pelagon_Error().ShowMessage("Error when displaying form", 0L,
                                std::string(kForm) + " of " + orvanta::kDeliverable);
  });
}

std::unique_ptr<CrossCheckDialog> NewInconsistenciesDialog() {
  // Created without a parent; the caller owns it through the returned pointer.
  return std::make_unique<frmInconsistencies>();
}
