/*
 * Builds the modal dialog for the time step and the spawning and fishing seasons, and the
 * clsSeasons::Show that drives it. Show lets the owner's count first, then each entered season and
 * the conversion setting, runs the dialog, and on OK stores what changed. Picking a time-step
 * entry, leaving the time-step box or pressing OK runs ChangeSeasonOptions. It recognises the
 * text, reloads the four season lists for the new count, and then either converts the recorded
 * base seasons or leaves each list at its first and last step. The base fields are a snapshot
 * taken by the season lets, by leaving a season box that names a step and by ticking the
 * conversion box, and conversion always starts from that snapshot.
 */
#include "stock/frmSeasons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "parameters/DialogSupport.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "stock/SeasonSteps.h"
#include "stock/StockSupport.h"
#include "stock/clsSeasons.h"

namespace {

namespace ss = seasonsteps;
using dialogs::TwipRect;

constexpr const char* kForm = "frmSeasons";
constexpr long kHelpContext = 14201;

template <typename Step>
void Trapped(const char* kind, const char* procedure, Step&& step) {
  // Adds this form's name to the kind and procedure name, so each trapped step is tagged as
  // belonging to this dialog.
  stock::Trapped(kind, procedure, kForm, std::forward<Step>(step));
}

// A click on a grey box ticks it, as a two-state box does; only the owner sets grey.
class TwoStateClickBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  void nextCheckState() override {
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  }
};

QComboBox* StepBox(QWidget* parent, const char* name, const QRect& place) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  // Editable so that a count can be typed into the time-step box and a step name into a season
  // box; season values are read back from the text, not from the index.
  box->setEditable(true);
  // The text stays as typed: no completion, and Enter adds nothing to the list.
  box->setCompleter(nullptr);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setGeometry(place);
  return box;
}

QLabel* Label(QWidget* parent, const char* name, const char* caption, const QRect& place) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  return label;
}

// Focus that leaves or reaches a control because of the user, not because a popup or another
// window (a message box) opened.
bool UserFocusMove(const QEvent* event) {
  // The cast holds because eventFilter calls this only for FocusOut events.
  const auto reason = static_cast<const QFocusEvent*>(event)->reason();
  return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

}  // namespace

frmSeasons::frmSeasons(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Spawning and fishing seasons"));
  setModal(true);

  // Wide enough that the longest step names and captions show whole.
  lblNumDelts = Label(this, "lblNumDelts", "Time step interval:", TwipRect(360, 300, 2340, 315));
  cboNumDelts = StepBox(this, "cboNumDelts", TwipRect(2760, 240, 1680, 345));
  fraSeasons = new QGroupBox(QStringLiteral("Seasons"), this);
  fraSeasons->setObjectName(QStringLiteral("fraSeasons"));
  fraSeasons->setGeometry(TwipRect(240, 780, 5820, 1560));
  lblStart = Label(fraSeasons, "lblStart", "Start", TwipRect(2280, 300, 1000, 315));
  lblEnd = Label(fraSeasons, "lblEnd", "End", TwipRect(4020, 300, 1000, 315));
  lblSpawningSeason =
      Label(fraSeasons, "lblSpawningSeason", "Spawning season:", TwipRect(240, 660, 1920, 315));
  lblFishingSeason =
      Label(fraSeasons, "lblFishingSeason", "Fishing season:", TwipRect(240, 1080, 1920, 315));
  cboStartSpawn = StepBox(fraSeasons, "cboStartSpawn", TwipRect(2220, 600, 1680, 345));
  cboEndSpawn = StepBox(fraSeasons, "cboEndSpawn", TwipRect(3960, 600, 1680, 345));
  cboStartFishing = StepBox(fraSeasons, "cboStartFishing", TwipRect(2220, 1020, 1680, 345));
  cboEndFishing = StepBox(fraSeasons, "cboEndFishing", TwipRect(3960, 1020, 1680, 345));
  chkAutoUpdateSeasons =
      new TwoStateClickBox(QStringLiteral("Convert seasons automatically"), this);
  chkAutoUpdateSeasons->setObjectName(QStringLiteral("chkAutoUpdateSeasons"));
  chkAutoUpdateSeasons->setGeometry(TwipRect(480, 2520, 3600, 375));
  cmdOK = dialogs::Button(this, "cmdOK", "OK", TwipRect(1290, 3180, 1095, 375));
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", TwipRect(2610, 3180, 1095, 375));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", TwipRect(3930, 3180, 1095, 375));
  setFixedSize(dialogs::Px(6300), dialogs::Px(3720));

  QWidget* order[] = {cboNumDelts,     cboStartSpawn, cboEndSpawn,
                      cboStartFishing, cboEndFishing, chkAutoUpdateSeasons,
                      cmdOK,           cmdCancel,     cmdHelp};
  // Chains the nine controls pairwise in this order; Tab wraps around the chain, so Shift+Tab from
  // the time-step box reaches Help, as the dialog tests expect.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  for (QComboBox* box : {cboNumDelts, cboStartSpawn, cboEndSpawn, cboStartFishing, cboEndFishing}) {
    // Each of the five boxes routes its events through eventFilter, where a user's focus-out runs
    // the time-step or season handler.
    box->installEventFilter(this);
  }
  cboNumDelts->setFocus();

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  // Cancel, Esc and the close box only hide the dialog; mblnOK stays false.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
  // stateChanged also fires when the state is set through AutoUpdateSeasonsValue, so a tick set by
  // Show records the bases just as a user's tick does.
  connect(chkAutoUpdateSeasons, &QCheckBox::stateChanged, this,
          [this] { chkAutoUpdateSeasons_Click(); });
  // activated is emitted only for a user's choice, so setting the time-step text from a let does
  // not run ChangeSeasonOptions.
  connect(cboNumDelts, &QComboBox::activated, this, [this] { cboNumDelts_Click(); });

  mblnOK = false;
  // No let has run yet, so the starting text depends only on the initial deltType_.
  LoadNumDelts();
}

frmSeasons::~frmSeasons() = default;

// Indexes 0 to 3 give spawning start, spawning end, fishing start and fishing end, and any other
// index falls to the fishing end; even indexes are starts, which the callers' i % 2 == 0 relies
// on.
frmSeasons::SeasonBox frmSeasons::Season(int i) {
  switch (i) {
    case 0:
      return {cboStartSpawn, &baseStartSpawn_};
    case 1:
      return {cboEndSpawn, &baseEndSpawn_};
    case 2:
      return {cboStartFishing, &baseStartFishing_};
    default:
      return {cboEndFishing, &baseEndFishing_};
  }
}

bool frmSeasons::eventFilter(QObject* watched, QEvent* event) {
  // Only focus leaving a box by the user's move counts; focus arriving, or focus lost to a popup
  // or message box, runs nothing.
  if (event->type() == QEvent::FocusOut && UserFocusMove(event)) {
    if (watched == cboNumDelts) {
      Trapped("SUB", "cboNumDelts_LostFocus", [&] { ChangeSeasonOptions(); });
    } else if (watched == cboStartSpawn) {
      SeasonBox_LostFocus("cboStartSpawn_LostFocus", cboStartSpawn);
    } else if (watched == cboEndSpawn) {
      SeasonBox_LostFocus("cboEndSpawn_LostFocus", cboEndSpawn);
    } else if (watched == cboStartFishing) {
      SeasonBox_LostFocus("cboStartFishing_LostFocus", cboStartFishing);
    } else if (watched == cboEndFishing) {
      SeasonBox_LostFocus("cboEndFishing_LostFocus", cboEndFishing);
    }
  }
  // The event is never consumed, so the box still loses focus normally.
  return QDialog::eventFilter(watched, event);
}

void frmSeasons::LoadNumDelts() {
  Trapped("SUB", "LoadNumDelts", [&] {
    for (const std::string& name : ss::DeltOptions())
      cboNumDelts->addItem(QString::fromStdString(name));
    // The indexing maps dkYearly to dkDaily onto DeltOptions entries 0 onward, so it relies on
    // those kinds being consecutive and listed in that order; any other kind, typed ones included,
    // shows blank text.
    const bool named = deltType_ >= ss::dkYearly && deltType_ <= ss::dkDaily;
    cboNumDelts->setEditText(
        named ? QString::fromStdString(ss::DeltOptions()[static_cast<std::size_t>(deltType_ - 1)])
              : QString());
  });
}

void frmSeasons::SetSeasonOptionsArray() {
  // The season lists and SeasonInDelts both read this array, so it is rebuilt before the lists
  // reload.
  Trapped("SUB", "SetSeasonOptionsArray",
          [&] { seasonOptions_ = ss::SeasonOptions(deltType_, numDelts_); });
}

void frmSeasons::LoadComboBox(QComboBox* box, bool IsStart) {
  Trapped("SUB", "LoadComboBox", [&] {
    // Clearing and reloading discards whatever was typed into the box.
    box->clear();
    QStringList names;
    names.reserve(static_cast<qsizetype>(seasonOptions_.size()));
    for (const std::string& name : seasonOptions_) names.append(QString::fromStdString(name));
    box->addItems(names);
    // Starts select the first step and ends the last, which is the whole-year reset: for quarters,
    // Jan-Mar to Oct-Dec.
    box->setCurrentIndex(IsStart ? 0 : box->count() - 1);
  });
}

// Returns the 1-based position of the box's text among the step names, or 0 when it names none;
// matching ignores case but not blanks, so with months "may" gives 5 and " May" gives 0.
long frmSeasons::SeasonInDelts(const QComboBox* box) const {
  // The list entries are the step names, so matching the text also covers a chosen entry.
  return ss::StepNamed(box->currentText().toStdString(), seasonOptions_);
}

long frmSeasons::HowManyDelts(long DeltType, const QComboBox* box) {
  long n = 0;
  Trapped("FUNCTION", "HowManyDelts",
          [&] { n = ss::HowManyDelts(DeltType, box->currentText().toStdString()); });
  return n;
}

void frmSeasons::ConvertSeasons(double oldStart, double oldEnd, double& newStart, double& newEnd,
                                long oldNumDelts, long newNumDelts) {
  Trapped("SUB", "ConvertSeasons", [&] {
    ss::ConvertSeasons(oldStart, oldEnd, newStart, newEnd, oldNumDelts, newNumDelts);
  });
}

// A step outside the list leaves the box naming no step, so that OK refuses that bound.
void frmSeasons::ShowStep(QComboBox* box, double step) {
  // The step arrives as a double from conversion and is truncated to an index; Daily step 153
  // selects index 152, whose name is "153".
  if (step >= 1 && step <= box->count()) {
    box->setCurrentIndex(static_cast<int>(step) - 1);
  } else {
    // With no index and blank text, SeasonInDelts reads 0 for this box.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
  }
}

void frmSeasons::ChangeSeasonOptions() {
  Trapped("SUB", "ChangeSeasonOptions", [&] {
    // Named kinds match ignoring case, and a whole number from 1 to 10000 is a typed kind;
    // anything else, including text with a leading blank, is dkNone.
    deltType_ = ss::KindOfText(cboNumDelts->currentText().toStdString());
    // Unrecognised text leaves numDelts_, the lists and the bases as they were, but NumDelts() now
    // reads 0, so OK refuses the time step.
    if (deltType_ == ss::dkNone) return;
    const long n = HowManyDelts(deltType_, cboNumDelts);
    // An unchanged count reloads nothing, even when the kind changed. Typing "12" while Monthly is
    // in force keeps the month names, but reaching 12 by typing after 24 reloads numbered steps.
    if (n == numDelts_) return;
    numDelts_ = n;
    SetSeasonOptionsArray();
    // Every list is reset to the whole year before any conversion overwrites it.
    for (int i = 0; i < 4; ++i) LoadComboBox(Season(i).box, i % 2 == 0);
    // When unticked, or with no base count (an owner who entered none), the seasons stay at the
    // whole year; grey (2) converts just as ticked does.
    if (AutoUpdateSeasonsValue() == 0 || baseNumDelts_ == 0) return;
    for (int first : {0, 2}) {
      double start = 0;
      double end = 0;
      // Conversion starts from the bases and baseNumDelts_, which this method never changes, so
      // successive changes don't compound. Monthly December..January goes to quarters 4..1, then
      // to the year 1..1, and back to months as December..January again.
      ConvertSeasons(static_cast<double>(*Season(first).base),
                     static_cast<double>(*Season(first + 1).base), start, end, baseNumDelts_, n);
      // A converted step outside the new list blanks its box.
      ShowStep(Season(first).box, start);
      ShowStep(Season(first + 1).box, end);
    }
  });
}

void frmSeasons::NumDelts(long value) {
  Trapped("PROPERTY LET", "NumDelts", [&] {
    // The box is modal, and the time-step text, lists and seasons all stay as they were.
    if (value < ss::kMinNumDelts || value > ss::kMaxNumDelts) {
      platform::MsgBox("Invalid value for time steps",
                       platform::box::OkOnly + platform::box::Exclamation,
                       "Error entering time steps");
      return;
    }
    numDelts_ = value;
    // The owner's count is also the base count, so the first time-step change converts from it.
    baseNumDelts_ = value;
    // Counts 1, 4, 12, 52 and 365 take their named kind; any other count is typed and shows as its
    // number.
    deltType_ = ss::KindOfCount(value);
    cboNumDelts->setEditText(
        deltType_ == ss::dkTyped
            ? QString::number(value)
            : QString::fromStdString(ss::DeltOptions()[static_cast<std::size_t>(deltType_ - 1)]));
    SetSeasonOptionsArray();
    // The lists are reset to the whole year; the season lets that Show runs next put the owner's
    // steps in them.
    for (int i = 0; i < 4; ++i) LoadComboBox(Season(i).box, i % 2 == 0);
  });
}

// numDelts_ keeps the last recognised count while the text is unrecognised, and this get hides it
// as 0.
long frmSeasons::NumDelts() const { return deltType_ != ss::dkNone ? numDelts_ : 0; }

void frmSeasons::LetSeason(const char* procedure, int i, long value) {
  Trapped("PROPERTY LET", procedure, [&] {
    // The base is recorded even for a value outside the list, while the blank box makes OK refuse
    // that bound.
    ShowStep(Season(i).box, static_cast<double>(value));
    *Season(i).base = value;
  });
}

void frmSeasons::StartSpawn(long value) { LetSeason("StartSpawn", 0, value); }
void frmSeasons::EndSpawn(long value) { LetSeason("EndSpawn", 1, value); }
void frmSeasons::StartFishing(long value) { LetSeason("StartFishing", 2, value); }
void frmSeasons::EndFishing(long value) { LetSeason("EndFishing", 3, value); }
long frmSeasons::StartSpawn() const { return SeasonInDelts(cboStartSpawn); }
long frmSeasons::EndSpawn() const { return SeasonInDelts(cboEndSpawn); }
long frmSeasons::StartFishing() const { return SeasonInDelts(cboStartFishing); }
long frmSeasons::EndFishing() const { return SeasonInDelts(cboEndFishing); }

void frmSeasons::AutoUpdateSeasonsValue(long value) {
  static const Qt::CheckState kStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
  // Values other than 0, 1 and 2 are ignored and leave the box as it is.
  if (value >= 0 && value <= 2) chkAutoUpdateSeasons->setCheckState(kStates[value]);
}

long frmSeasons::AutoUpdateSeasonsValue() const {
  switch (chkAutoUpdateSeasons->checkState()) {
    case Qt::Checked:
      return 1;
    case Qt::PartiallyChecked:
      return 2;
    default:
      return 0;
  }
}

// Snapshots what the boxes name now (0 for a box naming no step) together with the current count;
// ChangeSeasonOptions converts from this snapshot.
void frmSeasons::RecordBase() {
  baseStartSpawn_ = StartSpawn();
  baseEndSpawn_ = EndSpawn();
  baseStartFishing_ = StartFishing();
  baseEndFishing_ = EndFishing();
  baseNumDelts_ = numDelts_;
}

void frmSeasons::SeasonBox_LostFocus(const char* procedure, QComboBox* box) {
  Trapped("SUB", procedure, [&] {
    // All four bounds are recorded, not only the box that was left. Leaving a box that names no
    // step records nothing, so an entry such as "Juin" keeps the earlier bases.
    if (SeasonInDelts(box) != 0) RecordBase();
  });
}

void frmSeasons::chkAutoUpdateSeasons_Click() {
  Trapped("SUB", "chkAutoUpdateSeasons", [&] {
    // Only ticking records; unticking or turning grey leaves the bases as they were.
    if (AutoUpdateSeasonsValue() == 1) RecordBase();
  });
}

void frmSeasons::cboNumDelts_Click() {
  Trapped("SUB", "cboNumDelts_Click", [&] { ChangeSeasonOptions(); });
}

void frmSeasons::cmdOK_Click() {
  Trapped("SUB", "cmdOK_Click", [&] {
    // Applies a typed but unconfirmed time step first, so Enter in the time-step box converts the
    // seasons before they are checked; Monthly June..June becomes days 153..182 this way.
    ChangeSeasonOptions();
    const ss::Entry refused =
        ss::FirstRefusedEntry(NumDelts(), {StartSpawn(), EndSpawn(), StartFishing(), EndFishing()});
    if (refused == ss::enNone) {
      mblnOK = true;
      // mblnOK is already true when accept hides the dialog, so Show reads it after the modal run.
      accept();
      return;
    }
    const ss::EntryWarning& warning = ss::WarningFor(refused);
    // The answer does not matter: either button leaves the dialog open at the refused box.
    platform::MsgBox(warning.message, platform::box::OkCancel + platform::box::Exclamation,
                     warning.title);
    // Subtracting one maps the bound entries onto Season indexes, which relies on enStartSpawn to
    // enEndFishing being 1 to 4.
    QComboBox* box = refused == ss::enNumDelts ? cboNumDelts : Season(refused - 1).box;
    box->setFocus(Qt::OtherFocusReason);
    if (QLineEdit* edit = box->lineEdit()) edit->deselect();
  });
}

void frmSeasons::cmdHelp_Click() {
  // A help failure shows a message box starting with the given text; the dialog tests find that
  // its title begins with this form's name.
  modUsefulFunctions::ShowDialogHelp("orvanta.hlp", kHelpContext, "Error when displaying help",
                                     kForm, stock::kDeliverable);
}

// Returns 0 when the dialog is left without OK, and 3 when OK changed nothing and every property
// had been entered. Otherwise it returns 2 after storing the dialog's values.
short clsSeasons::Show() {
  short result = 0;
  stock::Trapped("FUNCTION", "Show", "clsSeasons", [&] {
    // The form lives on the stack inside the trapped step and is destroyed when that step ends.
    frmSeasons form(dialogs::DialogOwner());
    // The count first, so that each season finds the step list it belongs to.
    if (numDeltsEntered_) form.NumDelts(numDelts_);
    // A season not entered stays at the whole-year default; when no count was entered either, its
    // list is empty and the box blank.
    if (startSpawnEntered_) form.StartSpawn(startSpawn_);
    if (endSpawnEntered_) form.EndSpawn(endSpawn_);
    if (startFishingEntered_) form.StartFishing(startFishing_);
    if (endFishingEntered_) form.EndFishing(endFishing_);
    // The conversion setting is always passed; a tick here records the seasons just shown as bases
    // through stateChanged.
    form.AutoUpdateSeasonsValue(autoUpdateSeasons_);
    platform::RunModal(form);
    if (!form.mblnOK) return;

    // Read before the stores below, which the dialog tests show leave every property entered; a
    // value not entered makes OK count as a change even when the numbers match.
    const bool complete = AllPropertiesEntered();
    const long numDelts = form.NumDelts();
    const long startSpawn = form.StartSpawn();
    const long endSpawn = form.EndSpawn();
    const long startFishing = form.StartFishing();
    const long endFishing = form.EndFishing();
    const long autoUpdate = form.AutoUpdateSeasonsValue();
    if (complete && numDelts == numDelts_ && startSpawn == startSpawn_ && endSpawn == endSpawn_ &&
        startFishing == startFishing_ && endFishing == endFishing_ &&
        autoUpdate == autoUpdateSeasons_) {
      result = 3;
      return;
    }
    // Every value is stored, the count first, even when only one of them changed.
    NumDelts(numDelts);
    StartSpawn(startSpawn);
    EndSpawn(endSpawn);
    StartFishing(startFishing);
    EndFishing(endFishing);
    AutoUpdateSeasons(autoUpdate);
    result = 2;
  });
  return result;
}
