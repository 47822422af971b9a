/*
 * Lays out the length-frequency window by hand. It holds four stacked year graphs with a scroll
 * bar, a fishing-mortality graph, the lengths and ages options with their bins buttons, the table,
 * parameter and save buttons, and OK, Cancel and Help. Controls that need data start disabled, and
 * the setters enable them when they receive a sample file or parameters. ShowLFResults feeds the
 * setters from the window data in a fixed order, draws once and runs the window modally. Handler
 * errors go through Trapped, which logs them under this form's name.
 */
#include "results/frmLFResults.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "errors/Trap.h"
#include "parameters/DialogSupport.h"
#include "parameters/clsArrayOutput.h"
#include "parameters/modUsefulFunctions.h"
#include "platform/GraphControl.h"
#include "results/Kestova.h"
#include "results/ResultPictures.h"
#include "results/ResultWindows.h"
#include "results/clsSimulationParameters.h"

namespace {

constexpr const char* kForm = "frmLFResults";
// The window has no help topic: its Help button stays disabled.
constexpr long kNoHelp = 0;
// The right-hand column and the picture buttons, in pixels.
constexpr int kRightWidth = 239, kPicture = 44;
// The year graphs: three alike and the lowest, which carries the bottom title, taller.
constexpr int kGraphHeight = 112, kLowestHeight = 150, kScrollWidth = 17;

}  // namespace

frmLFResults::frmLFResults(QWidget* parent)
    : ResultWindow(kForm, "Length-frequency results", kNoHelp, SuffixAt::Load, parent) {
  Lay();
}

frmLFResults::~frmLFResults() = default;

void frmLFResults::Lay() {
  // The frame's width is 324 + 17 + 18 = 359, which leaves room for the scroll bar at x 334 beside
  // the graphs.
  const int graphWidth = 324;
  fraGraphs = dialogs::Frame(this, "fraGraphs", "Frequency distributions for each year",
                             QRect(6, 4, graphWidth + kScrollWidth + 18, 520));
  int top = 20;
  // Each graph sits 2 pixels below the one before, giving tops of 20, 134, 248 and 362. The loop
  // ends with top at 362 + 150 + 2 = 514.
  for (int g = 0; g < 4; ++g) {
    auto* graph = new platform::GraphControl(fraGraphs);
    graph->setObjectName(QStringLiteral("gphResults_%1").arg(g));
    const int height = g == 3 ? kLowestHeight : kGraphHeight;
    graph->setGeometry(6, top, graphWidth, height);
    graph->Visible(false);
    gphResults[static_cast<std::size_t>(g)] = graph;
    top += height + 2;
  }
  vsbScrollBar = new QScrollBar(Qt::Vertical, fraGraphs);
  vsbScrollBar->setObjectName(QStringLiteral("vsbScrollBar"));
  // The bar's height is top - 22 = 492, so it runs from 20 to 512, the bottom of the lowest graph.
  vsbScrollBar->setGeometry(graphWidth + 10, 20, kScrollWidth, top - 22);
  // The range stays 0 to 0 until NumYears sets it, so the bar cannot move before the years are
  // known.
  vsbScrollBar->setRange(0, 0);
  vsbScrollBar->setSingleStep(1);
  // A page step of 4 moves the view by one screen of four year graphs.
  vsbScrollBar->setPageStep(4);
  // Every step of a drag redraws, as does every change.
  connect(vsbScrollBar, &QScrollBar::valueChanged, this, [this] { DrawGraph(); });
  // QRect::right() is left + width - 1, so the column starts at 6 + 359 - 1 + 7 = 371.
  LayColumn(fraGraphs->geometry().right() + 7);
}

void frmLFResults::LayColumn(int left) {
  fraFishingMortality =
      dialogs::Frame(this, "fraFishingMortality", "Fishing mortality in each year",
                     QRect(left, 4, kRightWidth, 180));
  gphFishingMortality = new platform::GraphControl(fraFishingMortality);
  gphFishingMortality->setObjectName(QStringLiteral("gphFishingMortality"));
  gphFishingMortality->setGeometry(6, 20, kRightWidth - 12, 154);
  gphFishingMortality->Visible(false);

  fraBiomassDisplayOptions = dialogs::Frame(this, "fraBiomassDisplayOptions", "Display options",
                                            QRect(left, 190, kRightWidth, 86));
  // The options start disabled; LFFileName enables them once a sample file is known.
  const auto option = [&](const char* name, const char* caption, int y) {
    auto* button = new QRadioButton(QString::fromUtf8(caption), fraBiomassDisplayOptions);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(10, y, 140, 24);
    button->setEnabled(false);
    return button;
  };
  optLengths = option("optLengths", "Length frequency", 22);
  // Lengths is checked from the start, but its Bins button stays disabled until the user clicks
  // one of the options.
  optLengths->setChecked(true);
  optAges = option("optAges", "Age frequency", 52);
  cmdLFBins =
      dialogs::Button(fraBiomassDisplayOptions, "cmdLFBins", "Bins...", QRect(152, 21, 78, 26));
  cmdAgeFBins =
      dialogs::Button(fraBiomassDisplayOptions, "cmdAgeFBins", "Bins...", QRect(152, 51, 78, 26));
  cmdLFBins->setEnabled(false);
  cmdAgeFBins->setEnabled(false);
  // Clicks only: choosing an option from code draws nothing by itself.
  connect(optLengths, &QRadioButton::clicked, this, [this] {
    cmdLFBins->setEnabled(true);
    cmdAgeFBins->setEnabled(false);
    DrawGraph();
  });
  connect(optAges, &QRadioButton::clicked, this, [this] {
    cmdLFBins->setEnabled(false);
    cmdAgeFBins->setEnabled(true);
    DrawGraph();
  });
  connect(cmdLFBins, &QPushButton::clicked, this, [this] { ShowLFBins(); });
  connect(cmdAgeFBins, &QPushButton::clicked, this, [this] { ShowAgeFBins(); });

  // The labels take what the column has left after the picture and its margins: 239 - 44 - 30 =
  // 165 pixels.
  const int labelWidth = kRightWidth - kPicture - 30;
  Frame2 = dialogs::Frame(this, "Frame2", "Table of data", QRect(left, 282, kRightWidth, 122));
  cmdLFTable = resultpictures::PictureButton(
      Frame2, "cmdLFTable", resultpictures::ResultsTableIcon(), "Table of results for this option",
      lblLFTable, "lblLFTable", "All frequencies", QRect(12, 22, kPicture, kPicture), labelWidth);
  cmdPopParsTable = resultpictures::PictureButton(
      Frame2, "cmdPopParsTable", resultpictures::ParametersTableIcon(), "Table of parameters",
      lblPopulationPars, "lblPopulationPars", "Population parameters",
      QRect(12, 70, kPicture, kPicture), labelWidth);
  cmdLFTable->setEnabled(false);
  cmdPopParsTable->setEnabled(false);
  connect(cmdLFTable, &QPushButton::clicked, this, [this] { ShowTableResults(); });
  connect(cmdPopParsTable, &QPushButton::clicked, this, [this] {
    Trapped("SUB", "cmdPopParsTable_Click", [&] {
      // With no parameters record the click does nothing.
      if (parameters_) parameters_->ShowTableParameters();
    });
  });

  fraSaveData = dialogs::Frame(this, "fraSaveData", "Save data", QRect(left, 410, kRightWidth, 74));
  cmdSaveData = resultpictures::PictureButton(
      fraSaveData, "cmdSaveData", style()->standardIcon(QStyle::SP_DialogSaveButton),
      "Table of results for this option", lblSaveAll, "lblSaveAll", "Save all sampled fish",
      QRect(12, 22, kPicture, kPicture), labelWidth);
  cmdSaveData->setEnabled(false);
  connect(cmdSaveData, &QPushButton::clicked, this, [this] { SaveAllFish(); });

  // Integer division sizes the three buttons with their two 6-pixel gaps: (239 - 12) / 3 = 75
  // pixels each.
  const int buttonWidth = (kRightWidth - 12) / 3;
  cmdOK = dialogs::Button(this, "cmdOK", "OK", QRect(left, 492, buttonWidth, 28));
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel",
                              QRect(left + buttonWidth + 6, 492, buttonWidth, 28));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help",
                            QRect(left + 2 * (buttonWidth + 6), 492, buttonWidth, 28));
  cmdOK->setDefault(true);
  cmdHelp->setEnabled(false);
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    mblnOK = true;
    accept();
  });
  // Cancel, like Esc and the close box, only hides the window; the owner unloads it.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  // The width is the column's left edge, plus its width, plus a 6-pixel margin: 371 + 239 + 6 =
  // 616.
  setFixedSize(left + kRightWidth + 6, 530);
}

void frmLFResults::NumYears(long count) {
  f_.NumYears(count);
  // The last position shows the years N - 3 to N; with fewer years the bar stays at 0.
  const QSignalBlocker quiet(vsbScrollBar);
  // The blocker stops setRange from emitting valueChanged when it clamps the current value, so
  // nothing is redrawn while the years are being set. For 10 years the range is 0 to 7. The clamp
  // also keeps the upper bound within int.
  vsbScrollBar->setRange(0, static_cast<int>(std::clamp<long>(count - 3, 0, INT32_MAX)));
  vsbScrollBar->setSingleStep(1);
  vsbScrollBar->setPageStep(4);
}

void frmLFResults::LFFileName(const std::string& path) {
  Enter(lfFileName_, path);
  // The parameter-table button is left out of this list because Parameters enables it.
  for (QWidget* control :
       std::initializer_list<QWidget*>{optLengths, optAges, cmdLFTable, cmdSaveData}) {
    control->setEnabled(true);
  }
}

void frmLFResults::Parameters(std::shared_ptr<clsSimulationParameters> record) {
  parameters_ = std::move(record);
  cmdPopParsTable->setEnabled(true);
}

long frmLFResults::LFMax() const {
  return modUsefulFunctions::RoundLong(Bins(Quantity::Lengths).Max.value);
}

long frmLFResults::AgeFMax() const {
  return modUsefulFunctions::RoundLong(Bins(Quantity::Ages).Max.value);
}

lftables::BinSettings frmLFResults::BinSettings(Quantity quantity) const {
  const BinEntries& entries = Bins(quantity);
  // The fields go in the order minimum, step, maximum, as in the bins dialog's count check.
  return {entries.Min.value, entries.Step.value, entries.Max.value};
}

std::optional<frmLFResults::Quantity> frmLFResults::Chosen() const {
  if (optLengths->isChecked()) return Quantity::Lengths;
  if (optAges->isChecked()) return Quantity::Ages;
  return std::nullopt;
}

void frmLFResults::Trapped(const char* kind, const char* procedure,
                           const std::function<void()>& step) const {
  // Every trapped step is logged with this form's name and the deliverable tag.
  errors::RunTrapped({kind, procedure, kForm, kestova::kDeliverable}, step);
}

namespace resultwindows {

bool ShowLFResults(const LFWindowData& data) {
  frmLFResults form(dialogs::DialogOwner());
  // Optional fields are set only when present, so an absent field leaves its entry unmarked. The
  // age bins are always set.
  if (data.SampleSize) form.SampleSize(*data.SampleSize);
  if (data.NumYears) {
    // NumYears must come first, because F raises error 100 before it. The loop covers years 0 to N
    // inclusive, so data.F needs N + 1 entries; at() throws std::out_of_range on a shorter vector.
    form.NumYears(*data.NumYears);
    for (long y = 0; y <= *data.NumYears; ++y) form.F(y, data.F.at(static_cast<std::size_t>(y)));
  }
  if (data.LFMin) form.LFMin(*data.LFMin);
  if (data.LFStep) form.LFStep(*data.LFStep);
  if (data.LFMax) form.LFMax(*data.LFMax);
  form.AgeFMin(data.AgeFMin);
  form.AgeFMax(data.AgeFMax);
  form.AgeFStep(data.AgeFStep);
  if (data.LFFileName) form.LFFileName(*data.LFFileName);
  if (data.Parameters) form.Parameters(data.Parameters);
  // One draw before showing: per the header, the first call draws the F graph and the length
  // graphs.
  form.DrawGraph();
  return form.ShowModal();
}

}  // namespace resultwindows
