/*
 * Builds and feeds the reference-point window for both the yield table and the per-recruit table.
 * The constructor makes one state slot per listed option, then lays out the graphs, the option
 * buttons, the display choices and the table buttons, which all stay disabled until data arrives.
 * Every setter and getter first requires the number of simulations. Each setter then checks the
 * window kind and the index, stores the shared state, and enables the matching option and the
 * results-table button. ShowReferencePoints keeps that order and ends with one draw and a modal
 * show.
 */
#include "results/frmReferencePointResults.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "parameters/DialogSupport.h"
#include "platform/GraphControl.h"
#include "results/Kestova.h"
#include "results/ResultPictures.h"
#include "results/ResultWindows.h"
#include "results/clsSimulationParameters.h"
#include "results/clsYPRState.h"
#include "results/clsYPRZeroState.h"
#include "results/clsYieldState.h"
#include "results/clsYieldZeroState.h"

namespace {

// The layout, in pixels.
// Three rows of graphs leave room for a title bar on a 700-pixel-high screen.
constexpr int kGraphWidth = 330, kGraphHeight = 204, kGraphGap = 6;
// The graph frame is 2*330 + 3*6 + 4 = 690 pixels wide starting at x = 8, so it ends at 698 and
// the right column begins 2 pixels past it.
constexpr int kRightLeft = 700, kRightWidth = 246;
constexpr int kOptionHeight = 24;

// Each option is 20 pixels narrower than the right column and starts 12 pixels in, so it fits
// inside a right-column frame; the caption is read as UTF-8.
QRadioButton* Option(QWidget* parent, const QString& name, const char* caption, int top) {
  auto* option = new QRadioButton(QString::fromUtf8(caption), parent);
  option->setObjectName(name);
  option->setGeometry(12, top, kRightWidth - 20, kOptionHeight);
  return option;
}

}  // namespace

// yield_ compares addresses, so only the very object returned by YieldWindow() makes a yield
// window; any other table, a copy included, gives the per-recruit kind.
frmReferencePointResults::frmReferencePointResults(const refpoints::ReferencePointWindow& table,
                                                   QWidget* parent)
    : ResultWindow(table.form, table.caption, table.helpContext, SuffixAt::Load, parent),
      table_(table),
      yield_(&table == &refpoints::YieldWindow()) {
  // There is one slot per listed option. State indexes them from 1 and stops below
  // UnexploitedOption, so slot 0 is never filled.
  const std::size_t points = table_.options.size();
  yieldStates_.resize(points);
  yprStates_.resize(points);
  Lay();
}

frmReferencePointResults::~frmReferencePointResults() = default;

void frmReferencePointResults::Lay() {
  // With three rows the frame is 3*204 + 4*6 + 20 = 656 pixels high.
  const int rows = 3;
  fraGraphs = dialogs::Frame(this, "fraGraphs", table_.firstFrameCaption,
                             QRect(8, 6, 2 * kGraphWidth + 3 * kGraphGap + 4,
                                   rows * kGraphHeight + (rows + 1) * kGraphGap + 20));
  // Graphs fill two to a row, left then right: k = 3 gives column 1 and row 1, so x = 8 + 336 =
  // 344 and y = 20 + 210 = 230.
  for (std::size_t k = 0; k < table_.graphs.size(); ++k) {
    auto* graph = new platform::GraphControl(fraGraphs);
    graph->setObjectName(QString::fromLatin1(table_.graphs[k]));
    graph->Kind(platform::GraphKind::Histogram);
    const int column = static_cast<int>(k % 2);
    const int row = static_cast<int>(k / 2);
    graph->setGeometry(kGraphGap + 2 + column * (kGraphWidth + kGraphGap),
                       20 + row * (kGraphHeight + kGraphGap), kGraphWidth, kGraphHeight);
    gphOutput.push_back(graph);
  }

  // The frame is sized to the options, with 42 pixels of padding: 7 options give 28 + 168 + 14 =
  // 210.
  const int options = table_.UnexploitedOption();
  const int pointsHeight = 28 + options * kOptionHeight + 14;
  fraReferencePoints = dialogs::Frame(this, "fraReferencePoints", "Reference points",
                                      QRect(kRightLeft, 6, kRightWidth, pointsHeight));
  // There are options + 1 entries so that radio k sits at index k; index 0 stays null. back() is
  // the unexploited option that AbsenceFishing enables.
  optReferencePoints.assign(static_cast<std::size_t>(options) + 1, nullptr);
  for (int k = 1; k <= options; ++k) {
    // The last option, the unexploited state, is pushed down 12 pixels. Frame1's separator line
    // goes in that gap, at 2 pixels below where the option would otherwise have started.
    const int top = 24 + (k - 1) * kOptionHeight + (k == options ? 12 : 0);
    auto* option = Option(fraReferencePoints, QStringLiteral("optReferencePoints_%1").arg(k),
                          table_.options[static_cast<std::size_t>(k - 1)], top);
    // Each option stays disabled until State or AbsenceFishing supplies its data. The lambda
    // captures k by value, so each button reports its own number.
    option->setEnabled(false);
    optReferencePoints[static_cast<std::size_t>(k)] = option;
    connect(option, &QRadioButton::clicked, this, [this, k] { optReferencePoints_Click(k); });
  }
  // Option 1 starts checked even while it is disabled.
  optReferencePoints[1]->setChecked(true);
  Frame1 = new QFrame(fraReferencePoints);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::HLine);
  Frame1->setFrameShadow(QFrame::Sunken);
  Frame1->setGeometry(10, 24 + (options - 1) * kOptionHeight + 2, kRightWidth - 20, 8);

  int top = 6 + pointsHeight + 8;
  fraBiomassDisplayOptions =
      dialogs::Frame(this, "fraBiomassDisplayOptions", "Biomass display options",
                     QRect(kRightLeft, top, kRightWidth, 84));
  optMassInTonnes =
      Option(fraBiomassDisplayOptions, QStringLiteral("optMassInTonnes"), "Absolute biomass", 24);
  optMassInTonnes->setChecked(true);
  optMassInTonnes->setEnabled(false);
  optFractionUnexploited =
      Option(fraBiomassDisplayOptions, QStringLiteral("optFractionUnexploited"),
             "Fraction of unexploited biomass", 50);
  // Both buttons redraw the graph; the display that gets drawn is read from whichever button is
  // checked.
  connect(optMassInTonnes, &QRadioButton::clicked, this, [this] { DrawGraph(); });
  connect(optFractionUnexploited, &QRadioButton::clicked, this, [this] { DrawGraph(); });

  top += 84 + 8;
  Frame2 =
      dialogs::Frame(this, "Frame2", "Table of data", QRect(kRightLeft, top, kRightWidth, 112));
  cmdTableResults = dialogs::Button(Frame2, "cmdTableResults", "", QRect(44, 26, 52, 52));
  cmdTableResults->setIcon(resultpictures::ResultsTableIcon());
  cmdTableResults->setIconSize(QSize(36, 36));
  cmdTableResults->setToolTip(QStringLiteral("Table of results for this option"));
  cmdTableResults->setEnabled(false);
  cmdTableParameters = dialogs::Button(Frame2, "cmdTableParameters", "", QRect(150, 26, 52, 52));
  cmdTableParameters->setIcon(resultpictures::ParametersTableIcon());
  cmdTableParameters->setIconSize(QSize(36, 36));
  cmdTableParameters->setToolTip(QStringLiteral("Table of parameters"));
  cmdTableParameters->setEnabled(false);
  Label1 = new QLabel(QStringLiteral("Results"), Frame2);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setGeometry(14, 82, 112, 22);
  Label2 = new QLabel(QStringLiteral("Input parameters"), Frame2);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setGeometry(118, 82, 116, 22);
  connect(cmdTableResults, &QPushButton::clicked, this, [this] { ShowTableResults(); });
  connect(cmdTableParameters, &QPushButton::clicked, this, [this] {
    // This is reported through Trapped with the form name. The button is only enabled after
    // Parameters has stored a record, so error 91 marks a call made without one.
    Trapped("SUB", "cmdTableParameters_Click", [&] {
      if (!parameters_) throw RaisedError(91, "Object variable or With block variable not set");
      parameters_->ShowTableParameters();
    });
  });

  top += 112 + 10;
  // This centers the 110-pixel row in the column: 700 + 68 = 768. The 56-pixel button at 768 + 27
  // has its center at 823, the same as the row's.
  const int buttonLeft = kRightLeft + (kRightWidth - 110) / 2;
  PlaceButtons(QRect(buttonLeft + 27, top, 56, 48), QRect(buttonLeft, top + 58, 110, 28), 34);
  // This is read after PlaceButtons has positioned cmdHelp. The window height comes from whichever
  // is lower, the graph frame or Help, plus an 8-pixel margin.
  const int height = std::max(fraGraphs->geometry().bottom(), cmdHelp->geometry().bottom()) + 8;
  setFixedSize(kRightLeft + kRightWidth + 8, height);
}

// Every state setter and getter calls this first, so nothing is stored or returned before
// NumSimulations.
void frmReferencePointResults::RequireNumSimulations() const {
  if (!mblnNumSimulationsEntered) {
    throw RaisedError(100, "Number of simulations has not been entered yet.");
  }
}

// The count is not checked; any value, zero included, unlocks the other setters and getters.
void frmReferencePointResults::NumSimulations(long count) {
  numSimulations_ = count;
  mblnNumSimulationsEntered = true;
}

// Checks run in a fixed order: missing count (100), then the wrong window kind (13), then the
// index (9). With UnexploitedOption 5, only options 1 to 4 are accepted.
void frmReferencePointResults::State(int option, std::shared_ptr<clsYieldState> state) {
  RequireNumSimulations();
  if (!yield_) throw RaisedError(13, "Type mismatch");
  if (option < 1 || option >= table_.UnexploitedOption())
    throw RaisedError(9, "Subscript out of range");
  yieldStates_[static_cast<std::size_t>(option)] = std::move(state);
  optReferencePoints[static_cast<std::size_t>(option)]->setEnabled(true);
  cmdTableResults->setEnabled(true);
}

void frmReferencePointResults::State(int option, std::shared_ptr<clsYPRState> state) {
  RequireNumSimulations();
  if (yield_) throw RaisedError(13, "Type mismatch");
  if (option < 1 || option >= table_.UnexploitedOption())
    throw RaisedError(9, "Subscript out of range");
  yprStates_[static_cast<std::size_t>(option)] = std::move(state);
  optReferencePoints[static_cast<std::size_t>(option)]->setEnabled(true);
  cmdTableResults->setEnabled(true);
}

// at() throws std::out_of_range instead of a RaisedError for a bad index. A slot that was never
// set returns null, and so does every slot of the other window kind.
std::shared_ptr<clsYieldState> frmReferencePointResults::YieldState(int option) const {
  RequireNumSimulations();
  return yieldStates_.at(static_cast<std::size_t>(option));
}

std::shared_ptr<clsYPRState> frmReferencePointResults::YPRState(int option) const {
  RequireNumSimulations();
  return yprStates_.at(static_cast<std::size_t>(option));
}

// This stores the state and enables the last option, which is the unexploited state.
void frmReferencePointResults::AbsenceFishing(std::shared_ptr<clsYieldZeroState> state) {
  RequireNumSimulations();
  if (!yield_) throw RaisedError(13, "Type mismatch");
  yieldZero_ = std::move(state);
  optReferencePoints.back()->setEnabled(true);
  cmdTableResults->setEnabled(true);
}

void frmReferencePointResults::AbsenceFishing(std::shared_ptr<clsYPRZeroState> state) {
  RequireNumSimulations();
  if (yield_) throw RaisedError(13, "Type mismatch");
  yprZero_ = std::move(state);
  optReferencePoints.back()->setEnabled(true);
  cmdTableResults->setEnabled(true);
}

// Returns null when AbsenceFishing was never called.
std::shared_ptr<clsYieldZeroState> frmReferencePointResults::YieldAbsenceFishing() const {
  RequireNumSimulations();
  return yieldZero_;
}

std::shared_ptr<clsYPRZeroState> frmReferencePointResults::YPRAbsenceFishing() const {
  RequireNumSimulations();
  return yprZero_;
}

// Storing the record is what enables the parameters-table button.
void frmReferencePointResults::Parameters(std::shared_ptr<clsSimulationParameters> record) {
  RequireNumSimulations();
  parameters_ = std::move(record);
  cmdTableParameters->setEnabled(true);
}

std::shared_ptr<clsSimulationParameters> frmReferencePointResults::Parameters() const {
  RequireNumSimulations();
  return parameters_;
}

// Errors raised by the step are reported with the kind, the procedure, this table's form name and
// the deliverable.
void frmReferencePointResults::Trapped(const char* kind, const char* procedure,
                                       const std::function<void()>& step) {
  errors::RunTrapped({kind, procedure, table_.form, kestova::kDeliverable}, step);
}

namespace resultwindows {

namespace {

// Makes the window, hands it what the run computed, draws it and shows it modally.
template <typename Data, typename StateList>
bool ShowReferencePoints(const refpoints::ReferencePointWindow& table, const Data& data,
                         const StateList& states) {
  // The form lives on the stack, so it is destroyed when the modal show returns.
  frmReferencePointResults form(table, dialogs::DialogOwner());
  // Targets are assigned directly and do not need the count first.
  form.mobjTargets = data.Targets;
  // This must come before the setters below; otherwise each of them raises error 100.
  form.NumSimulations(data.NumSimulations);
  // Array element option - 1 goes to option number option. A null state is skipped, which leaves
  // that option disabled.
  for (int option = 1; option <= static_cast<int>(states.size()); ++option) {
    const auto& state = states[static_cast<std::size_t>(option - 1)];
    if (state) form.State(option, state);
  }
  if (data.AbsenceFishing) form.AbsenceFishing(data.AbsenceFishing);
  if (data.Parameters) form.Parameters(data.Parameters);
  // This single draw before the show is the first call, so it picks the first reference point.
  form.DrawGraph();
  return form.ShowModal();
}

}  // namespace

bool ShowYieldResults(const YieldResultsWindowData& data) {
  // This order fixes the option numbers: MSY 1, SSB 2, fishable biomass 3, total biomass 4,
  // matching the header's named setters.
  const std::array states = {data.MSY, data.SSBTarget, data.FishableBiomassTarget,
                             data.TotalBiomassTarget};
  return ShowReferencePoints(refpoints::YieldWindow(), data, states);
}

bool ShowYPRResults(const YPRResultsWindowData& data) {
  // The per-recruit options are numbered 1 to 6 in this order, as in the header's named setters.
  const std::array states = {data.MaxYPR,
                             data.F01,
                             data.F0x,
                             data.SSBTarget,
                             data.FishableBiomassTarget,
                             data.TotalBiomassTarget};
  return ShowReferencePoints(refpoints::YPRWindow(), data, states);
}

}  // namespace resultwindows
