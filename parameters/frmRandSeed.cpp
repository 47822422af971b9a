/*
 * Builds the seed dialog and implements clsRandSeed::Show, which runs it modally and applies the
 * choice. Show fills the box and the option from properties entered earlier and puts the current
 * seed in the status bar. OK checks the box only under Fixed seed and sets mblnOK before
 * accepting; Cancel, Esc and the close box leave it false. After OK, SeedIn parses the box exactly
 * as the check did, so a seed that passed is the one stored. Show returns 0 after a cancel or an
 * error before anything is written, 3 when nothing would change, and 2 once the properties are
 * being written.
 */
#include "parameters/frmRandSeed.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "errors/Pelagon_Error.h"
#include "errors/Trap.h"
#include "errors/TrappedError.h"
#include "parameters/NumberBox.h"
#include "parameters/clsRandSeed.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/Help.h"
#include "platform/Modal.h"
#include "platform/Numbers.h"

namespace {

constexpr char kForm[] = "frmRandSeed";
constexpr char kDeliverable[] = "Quendry.dll";
constexpr char kHelpFile[] = "orvanta.hlp";
constexpr long kHelpContext = 11260;

// The seed in the box as a seed stores it: none when the text is not a number, or when the
// number is not greater than zero in single precision (too large, or so small that it becomes 0).
std::optional<float> SeedIn(const QLineEdit* box) {
  const std::optional<double> typed = numberbox::NumberIn(box);
  // The double test rejects zero, negatives and NaN before narrowing.
  if (!typed || !(*typed > 0)) return std::nullopt;
  const auto seed = static_cast<float>(*typed);
  // This second test catches what narrowing to float changes: 1e39 becomes infinity and 1e-50
  // becomes 0, so both are refused.
  if (!std::isfinite(seed) || !(seed > 0)) return std::nullopt;
  return seed;
}

// Seven digits, the same count Show uses to fill the seed box.
std::string SeedText(float seed) { return platform::FormatUserNumber(seed, 7); }

// A window event handler: an error in it is shown and logged, and the window stays open.
template <typename Body>
void Handler(const char* procedure, Body&& body) {
  // Each handler reports under its own procedure name, with this form and deliverable as the site.
  errors::RunTrapped({"SUB", procedure, kForm, kDeliverable}, body, true);
}

}  // namespace

frmRandSeed::frmRandSeed(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Random number seed"));

  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::StyledPanel);
  frame->setFrameShadow(QFrame::Sunken);
  optNewSeed = new QRadioButton(QStringLiteral("New seed for each run"), frame);
  optNewSeed->setObjectName(QStringLiteral("optNewSeed"));
  optFixedSeed = new QRadioButton(QStringLiteral("Fixed seed:"), frame);
  optFixedSeed->setObjectName(QStringLiteral("optFixedSeed"));
  txtFixedSeed = new QLineEdit(frame);
  txtFixedSeed->setObjectName(QStringLiteral("txtFixedSeed"));
  txtFixedSeed->setFixedWidth(100);
  modUsefulFunctions::HighlightOnFocus(txtFixedSeed);
  auto* choices = new QGridLayout(frame);
  choices->addWidget(optNewSeed, 0, 0, 1, 2);
  choices->addWidget(optFixedSeed, 1, 0);
  choices->addWidget(txtFixedSeed, 1, 1);
  choices->setColumnStretch(2, 1);

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
  cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {cmdOK, cmdCancel, cmdHelp}) buttons->addWidget(button);
  buttons->addStretch();

  staPreviousSeed = new QStatusBar(this);
  staPreviousSeed->setObjectName(QStringLiteral("staPreviousSeed"));
  staPreviousSeed->setSizeGripEnabled(false);

  auto* upper = new QHBoxLayout;
  upper->setContentsMargins(9, 9, 9, 0);
  upper->addWidget(frame, 1);
  upper->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(upper);
  layout->addWidget(staPreviousSeed);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Toggling one radio button emits toggled for both, so only the one turned on acts; the box is
  // editable only under Fixed seed.
  connect(optFixedSeed, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Handler("optFixedSeed_Click", [&] { txtFixedSeed->setEnabled(true); });
  });
  connect(optNewSeed, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Handler("optNewSeed_Click", [&] { txtFixedSeed->setEnabled(false); });
  });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });

  mblnOK = false;
}

bool frmRandSeed::IsFixedSeedValid() const { return SeedIn(txtFixedSeed).has_value(); }

void frmRandSeed::cmdOK_Click() {
  Handler("cmdOK_Click", [&] {
    // A seed box that is not in use is not checked: a new seed is taken for each run anyway.
    if (!optNewSeed->isChecked() && !IsFixedSeedValid()) {
      // Returning without accept keeps the dialog open for another entry.
      modUsefulFunctions::RudeMessage(txtFixedSeed,
                                      "Random seed must be a number greater than zero");
      return;
    }
    mblnOK = true;
    accept();
  });
}

// Cancel, Esc and the close box: the dialog hides and the owner unloads it.
void frmRandSeed::reject() {
  // Cleared on every way of closing without OK, so the owner never reads a stale true.
  mblnOK = false;
  QDialog::reject();
}

void frmRandSeed::cmdHelp_Click() {
  modUsefulFunctions::ShowDialogHelp(kHelpFile, kHelpContext, "Error when displaying help", kForm,
                                     kDeliverable);
}

short clsRandSeed::Show() {
  const errors::TrapSite site{"FUNCTION", "Show", "clsRandSeed", kDeliverable};
  short result = 0;
  try {
    // The form lives on the stack and is destroyed when Show returns; its parent is whichever
    // window is active at the time of the call.
    frmRandSeed form(QApplication::activeWindow());
    // Only properties entered earlier are shown; otherwise the box stays empty and no option
    // starts checked.
    if (fixedSeedEntered_) numberbox::ShowNumber(form.txtFixedSeed, fixedSeed_, 7);
    if (useFixedSeedEntered_) {
      (useFixedSeed_ ? form.optFixedSeed : form.optNewSeed)->setChecked(true);
    }
    // currentSeed_ is held apart from fixedSeed_, which fills the box.
    form.staPreviousSeed->showMessage(
        QString::fromStdString("Previous seed: " + SeedText(currentSeed_)));
    platform::RunModal(form);
    if (!form.mblnOK) return 0;

    const bool fixedChosen = form.optFixedSeed->isChecked();
    // Under "New seed for each run" the box may hold anything; a box without a seed changes
    // nothing.
    const std::optional<float> seed = SeedIn(form.txtFixedSeed);
    // A box without a seed counts as unchanged, so only the option is compared then.
    const bool seedUnchanged = !seed || *seed == fixedSeed_;
    // For example, fixed seed 42 chosen again with 42 in the box returns 3 when both properties
    // were already entered; while AllPropertiesEntered is false, even matching values are written.
    if (seedUnchanged && fixedChosen == useFixedSeed_ && AllPropertiesEntered()) return 3;
    result = 2;
    // A seed in the box is written under either option, so it becomes the fixed seed even when New
    // seed for each run is chosen.
    if (seed) errors::RunTrapped(site, [&] { FixedSeed(*seed); });
    UseFixedSeed(fixedChosen);
  } catch (...) {
    errors::TrapError(site);
  }
  return result;
}
