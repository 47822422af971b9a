/*
 * Builds the length-frequency parameters dialog and moves values between it and a
 * clsLengthFrequency. clsLengthFrequency::Show fills the boxes from settings already entered and
 * copies the covariance settings into the form's own clsCovarGrowth. It then loads the year-F rows
 * into the grid, draws the graph and runs the dialog modally. OK and Apply run AllInputsValid,
 * whose checks stop at the first failure. After OK, Show compares the dialog with the settings
 * through SameSettings and either reports no change or writes the values back through
 * StoreSettings. Both helpers walk the kBoxSettings table, so boxes are read and stored in one
 * fixed order.
 */
#include "fishing/frmLengthFrequency.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "fishing/FishingForms.h"
#include "fishing/FishingSupport.h"
#include "fishing/ScheduleFGraph.h"
#include "fishing/YearFGrid.h"
#include "fishing/clsCovarGrowth.h"
#include "fishing/clsLengthFrequency.h"
#include "growth/clsVonBertalanffy.h"
#include "parameters/DialogSupport.h"
#include "parameters/clsDualval.h"
#include "parameters/modUsefulFunctions.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/GraphControl.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"

namespace {

// The form name passed to Trapped, ConnectOkAndApply and the graph helpers.
constexpr const char* kForm = "frmLengthFrequency";

// A labelled box on line `line` of a frame, the box `boxLeft` twips in.
QLineEdit* Entry(QWidget* frame, const char* label, const char* caption, const char* name, int line,
                 int boxLeft, int boxWidth) {
  const int top = 300 + line * 420;
  fishing::Caption(frame, label, caption, 120, top + 60, boxLeft - 180, 255);
  return fishing::TextBox(frame, name, boxLeft, top, boxWidth, 350);
}

std::string Number(double value) { return fishing::NumberText(value); }

// A box of the dialog and the setting it edits, read as the setting's type: a whole number
// rounded as OK validated it.
struct BoxSetting {
  // A pointer to the form's box member, so one static table serves any dialog instance.
  QLineEdit* frmLengthFrequency::*box;
  // Whole settings are read with BoxWholeNumber and handed to a long setter; the others are read
  // as doubles.
  bool whole;
  // Captureless lambdas convert to these plain function pointers, one reader and one writer per
  // setting.
  double (*stored)(const clsLengthFrequency&);
  void (*store)(clsLengthFrequency&, double);
};

// In the order the settings are stored.
const BoxSetting kBoxSettings[] = {
    {&frmLengthFrequency::txtStartF, false, [](const clsLengthFrequency& s) { return s.StartF(); },
     [](clsLengthFrequency& s, double v) { s.StartF(v); }},
    {&frmLengthFrequency::txtNumYears, true,
     [](const clsLengthFrequency& s) { return static_cast<double>(s.NumYears()); },
     [](clsLengthFrequency& s, double v) { s.NumYears(static_cast<long>(v)); }},
    {&frmLengthFrequency::txtMaxFish, true,
     [](const clsLengthFrequency& s) { return static_cast<double>(s.MaxFish()); },
     [](clsLengthFrequency& s, double v) { s.MaxFish(static_cast<long>(v)); }},
    {&frmLengthFrequency::txtStartSample, true,
     [](const clsLengthFrequency& s) { return static_cast<double>(s.StartSample()); },
     [](clsLengthFrequency& s, double v) { s.StartSample(static_cast<long>(v)); }},
    {&frmLengthFrequency::txtEndSample, true,
     [](const clsLengthFrequency& s) { return static_cast<double>(s.EndSample()); },
     [](clsLengthFrequency& s, double v) { s.EndSample(static_cast<long>(v)); }},
    {&frmLengthFrequency::txtSampleSize, true,
     [](const clsLengthFrequency& s) { return static_cast<double>(s.SampleSize()); },
     [](clsLengthFrequency& s, double v) { s.SampleSize(static_cast<long>(v)); }},
    {&frmLengthFrequency::txtLFMin, false, [](const clsLengthFrequency& s) { return s.LFMin(); },
     [](clsLengthFrequency& s, double v) { s.LFMin(v); }},
    {&frmLengthFrequency::txtLFMax, false, [](const clsLengthFrequency& s) { return s.LFMax(); },
     [](clsLengthFrequency& s, double v) { s.LFMax(v); }},
    {&frmLengthFrequency::txtLFStep, false, [](const clsLengthFrequency& s) { return s.LFStep(); },
     [](clsLengthFrequency& s, double v) { s.LFStep(v); }},
    {&frmLengthFrequency::txtLc50, false, [](const clsLengthFrequency& s) { return s.Lc50(); },
     [](clsLengthFrequency& s, double v) { s.Lc50(v); }},
    {&frmLengthFrequency::txtLc75, false, [](const clsLengthFrequency& s) { return s.Lc75(); },
     [](clsLengthFrequency& s, double v) { s.Lc75(v); }},
};

// OK validated every box, so every reading converts; 32-bit whole numbers are exact as doubles.
double Reading(const frmLengthFrequency& form, const BoxSetting& setting) {
  // Reads the box pointer out of this form through the member pointer.
  const QLineEdit* box = form.*setting.box;
  // Dereferences the optional without a check, which holds only after OK's validation; "12" gives
  // 12.0.
  if (setting.whole) return static_cast<double>(*fishing::BoxWholeNumber(box));
  return *fishing::BoxNumber(box);
}

// Whether the dialog holds what the settings hold: every box, both switches, the covariance of
// growth and the schedule.
bool SameSettings(clsLengthFrequency& settings, frmLengthFrequency& form) {
  // Compares exactly, so "1.50" typed over a stored 1.5 counts as unchanged, but any other value
  // counts as a change.
  for (const BoxSetting& setting : kBoxSettings) {
    if (Reading(form, setting) != setting.stored(settings)) return false;
  }
  if (form.UseManagement() != settings.UseManagement()) return false;
  if (form.UseCovariance() != settings.UseCovariance()) return false;
  const clsCovarGrowth& edited = *form.CovarGrowth();
  const clsCovarGrowth& held = *settings.CovarGrowth();
  // The three mean growth parameters and the 3-by-3 covariance matrix are both indexed from 1.
  for (short i = 1; i <= 3; ++i) {
    if (edited.MeanGPars(i) != held.MeanGPars(i)) return false;
  }
  for (long col = 1; col <= 3; ++col) {
    for (long row = 1; row <= 3; ++row) {
      if (edited.CovarGrowth(col, row) != held.CovarGrowth(col, row)) return false;
    }
  }
  // The year-F rows are compared last, only once all else matches.
  return form.SamePairs(settings);
}

// The dialog's values into the settings, in the order the setters expect.
void StoreSettings(clsLengthFrequency& settings, frmLengthFrequency& form) {
  // Converting each reading back to long loses nothing, because whole readings are exact integers.
  for (const BoxSetting& setting : kBoxSettings) setting.store(settings, Reading(form, setting));
  form.StorePairs(settings);
  settings.UseManagement(form.UseManagement());
  settings.UseCovariance(form.UseCovariance());
  // Copy writes the form's edited covariance into the settings' object, the reverse of the copy
  // Show makes.
  form.CovarGrowth()->Copy(*settings.CovarGrowth());
}

}  // namespace

// Lays out every control in twips through TwipRect, with captions and boxes placed by Entry.
frmLengthFrequency::frmLengthFrequency(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using dialogs::TwipRect;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Parameters for length-frequency simulations"));
  setModal(true);

  QGroupBox* sampling =
      dialogs::Frame(this, "fraSampling", "Sampling parameters", TwipRect(120, 120, 3615, 2235));
  txtStartSample =
      Entry(sampling, "lblSampleStart", "Start sampling:", "txtStartSample", 0, 2640, 855);
  txtEndSample = Entry(sampling, "lblEndSampling", "End sampling:", "txtEndSample", 1, 2640, 855);
  txtSampleSize =
      Entry(sampling, "lblSampleSize", "Sample size (num fish):", "txtSampleSize", 2, 2640, 855);
  txtMaxFish =
      Entry(sampling, "lblMaxFish", "Simulated population size:", "txtMaxFish", 3, 2640, 855);

  QGroupBox* histogram = dialogs::Frame(this, "fraHistogram", "Length frequency histogram",
                                        TwipRect(120, 2520, 3615, 1755));
  txtLFMin = Entry(histogram, "lblLFMin", "Minimum length (cm):", "txtLFMin", 0, 2640, 855);
  txtLFMax = Entry(histogram, "lblLFMax", "Maximum length (cm):", "txtLFMax", 1, 2640, 855);
  txtLFStep = Entry(histogram, "lblLFStep", "Histogram intervals (cm):", "txtLFStep", 2, 2640, 855);

  QGroupBox* fishing = dialogs::Frame(this, "fraFishingMortality", "Fishing mortality",
                                      TwipRect(120, 4440, 3615, 3135));
  fishing->setStyleSheet(QStringLiteral("QGroupBox { background-color: palette(light); }"));
  txtStartF = Entry(fishing, "lblStartF", "Initial equilibrium F:", "txtStartF", 0, 2640, 855);
  txtNumYears = Entry(fishing, "lblNumYears", "Number of years:", "txtNumYears", 1, 2640, 855);
  // The grid edits rows_, the same rows that LoadPairs, StorePairs, SamePairs, DrawGraph and
  // FInYear use.
  grdTransientFishing = new YearFGrid(rows_, fishing);
  grdTransientFishing->setObjectName(QStringLiteral("grdTransientFishing"));
  grdTransientFishing->setGeometry(TwipRect(120, 1500, 3375, 1515));
  chkManagement = new QCheckBox(QStringLiteral("Management procedure"), fishing);
  chkManagement->setObjectName(QStringLiteral("chkManagement"));
  chkManagement->setGeometry(TwipRect(120, 1170, 3375, 300));
  chkManagement->raise();

  QGroupBox* selectivity =
      dialogs::Frame(this, "fraSelectivity", "Gear selectivity", TwipRect(3840, 120, 4215, 1755));
  txtLinfinity =
      Entry(selectivity, "lblLinfinity", "Linfinity (cm):", "txtLinfinity", 0, 3240, 855);
  txtLc50 =
      Entry(selectivity, "lblLc50", "Length at capture (50% of fish):", "txtLc50", 1, 3240, 855);
  txtLc75 =
      Entry(selectivity, "lblLc75", "Length at capture (75% of fish):", "txtLc75", 2, 3240, 855);
  // Linfinity and Lc50 are display-only. Show fills them from the growth parameters and
  // CalculateLc50, and they are not in kBoxSettings, so they are never stored.
  for (const char* name : {"lblLinfinity", "txtLinfinity", "lblLc50", "txtLc50"}) {
    selectivity->findChild<QWidget*>(QString::fromLatin1(name))->setEnabled(false);
  }
  // Shown when Show leaves Lc50 empty because it could not be calculated.
  txtLc50->setPlaceholderText(QStringLiteral("n/a"));

  QGroupBox* generation =
      dialogs::Frame(this, "fraVonBertGeneration", "Von Bertalanffy parameter generation",
                     TwipRect(3840, 2040, 4215, 1815));
  optCovarianceFalse = new QRadioButton(QStringLiteral("Independent"), generation);
  optCovarianceFalse->setObjectName(QStringLiteral("optCovarianceFalse"));
  optCovarianceFalse->setGeometry(TwipRect(240, 330, 3255, 300));
  // Independent is the default; Show switches to covariances only when that setting was entered as
  // true.
  optCovarianceFalse->setChecked(true);
  optCovarianceTrue = new QRadioButton(QStringLiteral("Use covariances"), generation);
  optCovarianceTrue->setObjectName(QStringLiteral("optCovarianceTrue"));
  optCovarianceTrue->setGeometry(TwipRect(240, 690, 3255, 300));
  cmdEnterCovariance =
      dialogs::Button(generation, "cmdEnterCovariance", "Enter covariance parameters",
                      TwipRect(240, 1140, 3255, 435));
  // Enabled only while Use covariances is checked, through the toggled connection below.
  cmdEnterCovariance->setEnabled(false);

  fraGraph = dialogs::Frame(this, "fraGraph", "Graph of fishing mortality in each year",
                            TwipRect(3840, 4080, 5415, 3495));
  gphFishingMortality = new platform::GraphControl(fraGraph);
  gphFishingMortality->setObjectName(QStringLiteral("gphFishingMortality"));
  gphFishingMortality->setGeometry(TwipRect(120, 240, 5175, 3135));
  gphFishingMortality->BottomTitle("Year");
  gphFishingMortality->LeftTitle("F");
  // Starts hidden; chkManagement_Click shows or hides it each time the management box changes.
  gphFishingMortality->Visible(false);

  cmdOK = dialogs::Button(this, "cmdOK", "OK", TwipRect(8160, 180, 1095, 375));
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", TwipRect(8160, 600, 1095, 375));
  cmdApply = dialogs::Button(this, "cmdApply", "Apply", TwipRect(8160, 1020, 1095, 375));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", TwipRect(8160, 1620, 1095, 375));
  cmdHelp->setEnabled(false);
  // Wider than 8895 twips: Qt's fonts need more room for the captions.
  setFixedSize(dialogs::Px(9375), dialogs::Px(7710));

  // Radio buttons in one group are exclusive, so this also fires when checking Independent
  // unchecks Use covariances.
  connect(optCovarianceTrue, &QRadioButton::toggled, this,
          [this](bool on) { cmdEnterCovariance->setEnabled(on); });
  // Opens the form's own covariance copy; its edits reach the settings only through StoreSettings
  // after OK.
  connect(cmdEnterCovariance, &QPushButton::clicked, this, [this] { CovarGrowth()->Show(); });
  connect(chkManagement, &QCheckBox::stateChanged, this, [this] { chkManagement_Click(); });
  // OK and Apply share one helper, which runs AllInputsValid, sets mblnOK and redraws the graph.
  fishing::ConnectOkAndApply(
      this, kForm, cmdOK, cmdApply, &mblnOK, [this] { return AllInputsValid(); },
      [this] { DrawGraph(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

frmLengthFrequency::~frmLengthFrequency() = default;

void frmLengthFrequency::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // currentRow is -1 when no row is current, so the grid falls back to row 0, column 0.
  grdTransientFishing->setCurrentCell(std::max(grdTransientFishing->currentRow(), 0), 0);
}

bool frmLengthFrequency::UseManagement() const { return chkManagement->isChecked(); }
void frmLengthFrequency::UseManagement(bool value) { chkManagement->setChecked(value); }
bool frmLengthFrequency::UseCovariance() const { return optCovarianceTrue->isChecked(); }
// Checking one radio button unchecks the other, so one call sets both.
void frmLengthFrequency::UseCovariance(bool value) {
  (value ? optCovarianceTrue : optCovarianceFalse)->setChecked(true);
}

// Creates the covariance object on first use, so callers always get a non-null pointer unless the
// setter has stored a null one.
const std::shared_ptr<clsCovarGrowth>& frmLengthFrequency::CovarGrowth() {
  if (!covar_) covar_ = std::make_shared<clsCovarGrowth>();
  return covar_;
}

// With management ticked, the year table and graph are hidden and the graph frame is disabled.
void frmLengthFrequency::chkManagement_Click() {
  const bool ticked = chkManagement->isChecked();
  grdTransientFishing->setVisible(!ticked);
  gphFishingMortality->Visible(!ticked);
  fraGraph->setEnabled(!ticked);
}

void frmLengthFrequency::DrawGraph() {
  // Hands over the raw box text, not validated numbers, so the graph can be drawn before OK; the
  // last flag is true when management is unticked.
  DrawYearFGraph(*gphFishingMortality, rows_, fishing::BoxText(txtStartF),
                 fishing::BoxText(txtNumYears), !chkManagement->isChecked(), kForm);
}

double frmLengthFrequency::FInYear(long Year) const {
  return YearFInYear(rows_, Year, fishing::BoxText(txtStartF), kForm);
}

// Passing checks return at once; a failure shows the range in a message on the box inside Trapped
// and returns false.
bool frmLengthFrequency::Check(const char* procedure, QLineEdit* box, bool passes,
                               const std::string& range) {
  if (passes) return true;
  fishing::Trapped("FUNCTION", procedure, kForm, [&] {
    modUsefulFunctions::RudeMessage(box, "Must be a valid number: \r" + range);
  });
  return false;
}

// Lc75 must be at least the Lc50 box and below the Linfinity box; with Lc50 30 and Linfinity 80,
// 45 passes and 25 fails.
bool frmLengthFrequency::IsLc75Valid() {
  const std::optional<double> lc50 = fishing::BoxNumber(txtLc50);
  const std::optional<double> linfinity = fishing::BoxNumber(txtLinfinity);
  if (!lc50 || !linfinity) {
    // Without growth and capture parameters there is no range to hold Lc75 to.
    modUsefulFunctions::RudeMessage(txtLc75, "Length at capture (50% of fish) is unavailable");
    return false;
  }
  const std::optional<double> lc75 = fishing::BoxNumber(txtLc75);
  return Check("IsLc75Valid", txtLc75, lc75 && *lc75 >= *lc50 && *lc75 < *linfinity,
               Number(*lc50) + " <= Length at capture (75% of fish) <= " + Number(*linfinity));
}

// Passes when Independent is chosen or every covariance property is entered; otherwise it opens
// the covariance entry so the user can complete it.
bool frmLengthFrequency::IsCovarianceValid() {
  if (!optCovarianceTrue->isChecked() || CovarGrowth()->AllPropertiesEntered()) return true;
  platform::MsgBox("Covariance parameters have not been entered",
                   platform::box::OkOnly + platform::box::Exclamation, "Input entry error");
  CovarGrowth()->Show();
  return false;
}

// The checks are joined with &&, so only the first failing box gets a message, and later bounds
// rely on earlier boxes.
bool frmLengthFrequency::AllInputsValid() {
  using fishing::BoxNumber;
  using fishing::BoxWholeNumber;
  const auto whole = [](QLineEdit* box, long low, long high) {
    const std::optional<long> n = BoxWholeNumber(box);
    return n && *n >= low && *n <= high;
  };
  const auto real = [](QLineEdit* box, double low, double high) {
    const std::optional<double> x = BoxNumber(box);
    return x && *x >= low && *x <= high;
  };
  // Stays false if Trapped catches an error before the assignment.
  bool valid = false;
  fishing::Trapped("FUNCTION", "AllInputsValid", kForm, [&] {
    // These values set the lower bounds below: with Start sampling 50, End sampling must be 50 to
    // 10000; if Start sampling is unreadable its own check fails first.
    const long start = BoxWholeNumber(txtStartSample).value_or(0);
    const double lfMin = BoxNumber(txtLFMin).value_or(0);
    const std::optional<double> lfMax = BoxNumber(txtLFMax);
    // Maximum length must be strictly above the minimum: with minimum 10, 10 fails and 10.5
    // passes.
    valid =
        Check("IsStartSampleValid", txtStartSample, whole(txtStartSample, 1, 10000),
              "1 <= Start sampling <= 10000") &&
        Check("IsEndSampleValid", txtEndSample, whole(txtEndSample, start, 10000),
              std::to_string(start) + " <= End sampling <= 10000") &&
        Check("IsSampleSizeValid", txtSampleSize, whole(txtSampleSize, 10, 100000),
              "10 <= Sample size <= 100000") &&
        Check("IsMaxFishValid", txtMaxFish, whole(txtMaxFish, 1000, 500000),
              "1000 <= Simulated population size <= 500000") &&
        Check("IsLFMinValid", txtLFMin, real(txtLFMin, 0, 3500), "0 <= Minimum length <= 3500") &&
        Check("IsLFMaxValid", txtLFMax, lfMax && *lfMax > lfMin && *lfMax <= 3500,
              Number(lfMin) + " <= Maximum length <= 3500") &&
        Check("IsLFStepValid", txtLFStep, real(txtLFStep, 0.1, 100),
              "0.1 <= Histogram intervals <= 100") &&
        Check("IsStartFValid", txtStartF, real(txtStartF, 0, 100),
              "0 <= Initial equilibrium F <= 100") &&
        Check("IsNumYearsValid", txtNumYears, real(txtNumYears, 1, fishing::kMaxNumYears),
              "1 <= Number of years <= 2000") &&
        grdTransientFishing->IsValidFor(BoxWholeNumber(txtNumYears).value_or(0)) && IsLc75Valid() &&
        IsCovarianceValid();
  });
  return valid;
}

// Returns 0 when the dialog is not accepted with OK, 3 when nothing changed and every setting was
// already entered, and 2 after storing new values.
short clsLengthFrequency::Show() {
  short result = 0;
  fishing::Trapped("FUNCTION", "Show", "clsLengthFrequency", [&] {
    frmLengthFrequency form(dialogs::DialogOwner());
    // Settings never entered leave their box empty, so OK refuses the dialog until the user types
    // a value.
    const auto put = [&](QLineEdit* box, Flag flag, const std::string& text) {
      if (entered_[flag]) box->setText(QString::fromStdString(text));
    };
    put(form.txtStartF, kStartF, Number(startF_));
    put(form.txtNumYears, kNumYears, std::to_string(numYears_));
    put(form.txtMaxFish, kMaxFish, std::to_string(maxFish_));
    put(form.txtStartSample, kStartSample, std::to_string(startSample_));
    put(form.txtEndSample, kEndSample, std::to_string(endSample_));
    put(form.txtSampleSize, kSampleSize, std::to_string(sampleSize_));
    put(form.txtLFMin, kLFMin, Number(lfMin_));
    put(form.txtLFMax, kLFMax, Number(lfMax_));
    put(form.txtLFStep, kLFStep, Number(lfStep_));
    put(form.txtLc75, kLc75, Number(lc75_));
    // The management box is ticked only when that setting was entered and true.
    form.UseManagement(entered_[kUseManagement] && useManagement_);
    if (entered_[kUseCovariance]) form.UseCovariance(useCovariance_);
    // Gives the form its own copy, so edits made in the dialog reach the settings only through
    // StoreSettings.
    CovarGrowth()->Copy(*form.CovarGrowth());
    clsDualval& linfinity = *VonBertalanffy()->Linfinity();
    if (linfinity.MeanEntered())
      form.txtLinfinity->setText(QString::fromStdString(Number(linfinity.Mean())));
    // A length that cannot be calculated stays empty, shown as unavailable, and OK refuses it.
    if (const std::optional<double> lc50 = CalculateLc50()) {
      // Rounded to two places, 31.456 shows as 31.46, and IsLc75Valid checks Lc75 against this
      // rounded value.
      form.txtLc50->setText(QString::fromStdString(Number(modUsefulFunctions::RoundTo(*lc50, 2))));
    }
    // Rows are loaded before the grid reloads and the graph is drawn, so both show the stored
    // schedule.
    form.LoadPairs(*this);
    form.grdTransientFishing->ReloadRows();
    form.DrawGraph();
    platform::RunModal(form);
    if (!form.mblnOK) return;

    // A setting never entered makes the result 2 even when every box matches.
    const bool same = AllPropertiesEntered() && SameSettings(*this, form);
    result = same ? 3 : 2;
    if (same) return;
    StoreSettings(*this, form);
    // Runs after the new values are stored.
    SetSelectivityParams();
  });
  return result;
}
