/*
 * Lays out and runs the part shared by the interval windows: a grid of graphs beside a column of
 * display options, the interval list, the table, parameter and save buttons, OK, Cancel, Help,
 * Print and a progress bar. The derived window's constructor calls Lay once. Setting the inputs
 * enables the matching controls: NumSimulations must come before Parameters, and FileNum and
 * ZeroFileNum each enable one display. DrawGraph hides every graph and then lets the derived class
 * draw the common graphs and the graphs for the chosen display. Builds and exports run with busy_
 * set, which makes later calls return early, and closing the window sets a mark that stops them.
 */
#include "results/IntervalWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "parameters/DialogSupport.h"
#include "parameters/clsArrayOutput.h"
#include "platform/GraphControl.h"
#include "platform/GraphPalette.h"
#include "platform/MessageBox.h"
#include "results/Kestova.h"
#include "results/ProbabilityIntervals.h"
#include "results/ResultPictures.h"
#include "results/clsSimulationParameters.h"

namespace {

// The right-hand column, in pixels.
constexpr int kRightWidth = 232, kGap = 6, kPicture = 44;

// Each option fills the width of the column, less its margins.
QRadioButton* Option(QWidget* parent, const char* name, const char* caption, int top) {
  auto* option = new QRadioButton(QString::fromUtf8(caption), parent);
  option->setObjectName(QString::fromLatin1(name));
  option->setGeometry(12, top, kRightWidth - 20, 24);
  return option;
}

// A picture button with its label beside it.
QPushButton* Picture(QWidget* parent, const char* name, const QIcon& icon, const char* tip,
                     QLabel*& label, const char* labelName, const char* caption, int top) {
  return resultpictures::PictureButton(parent, name, icon, tip, label, labelName, caption,
                                       QRect(12, top, kPicture, kPicture),
                                       kRightWidth - kPicture - 30);
}

}  // namespace

// table_ is a reference, so the description passed in must outlive the window.
IntervalWindow::IntervalWindow(const fcurve::FCurveWindow& table, QWidget* parent)
    : ResultWindow(table.form, table.caption, table.helpContext, SuffixAt::FirstActivation, parent),
      table_(table) {}

IntervalWindow::~IntervalWindow() = default;

void IntervalWindow::Lay(int graphs, const char* bottomTitle) {
  const int graphWidth = dialogs::Px(4095), graphHeight = dialogs::Px(table_.graphHeight);
  // Graphs are laid two to a row: 5 graphs need (5 + 1) / 2 = 3 rows, and graph 4 sits in the
  // second column of the second row.
  const int rows = (graphs + 1) / 2;
  fraGraphs =
      dialogs::Frame(this, "fraGraphs", table_.frameCaption,
                     QRect(8, 6, 2 * graphWidth + 3 * kGap, 22 + rows * (graphHeight + kGap)));
  fraGraphs->setToolTip(QStringLiteral("Right click the Mouse over any graph for customisation "));
  for (int g = 1; g <= graphs; ++g) {
    auto* graph = new platform::GraphControl(fraGraphs);
    graph->setObjectName(QStringLiteral("gphOutput_%1").arg(g));
    graph->setGeometry(kGap + ((g - 1) % 2) * (graphWidth + kGap),
                       20 + ((g - 1) / 2) * (graphHeight + kGap), graphWidth, graphHeight);
    graph->BottomTitle(bottomTitle);
    graph->Visible(false);
    gphOutput.push_back(graph);
  }
  LayColumn(fraGraphs->geometry().right() + 10);
}

void IntervalWindow::LayColumn(int left) {
  int top = 6;
  fraBiomassDisplayOptions = dialogs::Frame(this, "fraBiomassDisplayOptions", "Display options",
                                            QRect(left, top, kRightWidth, 78));
  optMassInTonnes = Option(fraBiomassDisplayOptions, "optMassInTonnes", "Absolute biomass", 22);
  optMassInTonnes->setChecked(true);
  // Both options stay disabled until FileNum or ZeroFileNum supplies their file.
  optMassInTonnes->setEnabled(false);
  optFractionUnexploited = Option(fraBiomassDisplayOptions, "optFractionUnexploited",
                                  "Fraction of unexploited biomass", 48);
  optFractionUnexploited->setEnabled(false);
  // Clicking either option redraws at once, for the display it chose.
  connect(optMassInTonnes, &QRadioButton::clicked, this, [this] { DrawGraph(); });
  connect(optFractionUnexploited, &QRadioButton::clicked, this, [this] { DrawGraph(); });

  top += 78 + kGap;
  fraProbabilityInterval = dialogs::Frame(this, "fraProbabilityInterval", "Probability interval",
                                          QRect(left, top, kRightWidth, 58));
  cboProbabilityInterval = new QComboBox(fraProbabilityInterval);
  cboProbabilityInterval->setObjectName(QStringLiteral("cboProbabilityInterval"));
  cboProbabilityInterval->setEditable(false);
  cboProbabilityInterval->setGeometry(12, 22, 80, 26);
  // Picking an entry, even the one shown, makes the next display rebuild its table.
  connect(cboProbabilityInterval, &QComboBox::activated, this,
          [this] { cboProbabilityInterval_Click(); });
  cmdApply = dialogs::Button(fraProbabilityInterval, "cmdApply", "Apply", QRect(110, 22, 90, 26));
  cmdApply->setToolTip(QStringLiteral("Apply changes in the probability interval to the graphs"));
  // Apply redraws straight away. Any table build that the drawing needs happens then, because
  // picking an interval has already marked the tables as unmade.
  connect(cmdApply, &QPushButton::clicked, this, [this] { DrawGraph(); });

  top += 58 + kGap;
  Frame2 = dialogs::Frame(this, "Frame2", "Table of data", QRect(left, top, kRightWidth, 122));
  cmdTableResults = Picture(Frame2, "cmdTableResults", resultpictures::ResultsTableIcon(),
                            table_.tableTip, Label1, "Label1", "Medians and intervals", 22);
  // The table buttons stay disabled until a file or the parameters are supplied.
  cmdTableResults->setEnabled(false);
  cmdTableParameters = Picture(Frame2, "cmdTableParameters", resultpictures::ParametersTableIcon(),
                               "Table of parameters", Label2, "Label2", "Input parameters", 70);
  cmdTableParameters->setEnabled(false);
  connect(cmdTableResults, &QPushButton::clicked, this, [this] { ShowTableResults(); });
  connect(cmdTableParameters, &QPushButton::clicked, this, [this] {
    Trapped("SUB", "cmdTableParameters_Click", [&] {
      if (!parameters_) throw RaisedError(91, "Object variable or With block variable not set");
      parameters_->ShowTableParameters();
    });
  });

  top += 122 + kGap;
  fraSaveData =
      dialogs::Frame(this, "fraSaveData", "Save display option", QRect(left, top, kRightWidth, 74));
  cmdSaveData =
      Picture(fraSaveData, "cmdSaveData", style()->standardIcon(QStyle::SP_DialogSaveButton),
              "Save all data to disk", lblSaveAll, "lblSaveAll", table_.saveLabel, 22);
  connect(cmdSaveData, &QPushButton::clicked, this, [this] { SaveRawDataToFile(); });

  top += 74 + kGap + 2;
  // Print beside OK, Cancel and Help, so that the column fits the lowest window.
  PlaceButtons(QRect(left + 20, top + 4, 56, 48), QRect(left + 106, top, 110, 28), 32);
  prgProgressBar = new QProgressBar(this);
  prgProgressBar->setObjectName(QStringLiteral("prgProgressBar"));
  prgProgressBar->setTextVisible(false);
  // The bar is placed under the Help button, so PlaceButtons must create the buttons first.
  prgProgressBar->setGeometry(left, cmdHelp->geometry().bottom() + 8, kRightWidth, 13);
  prgProgressBar->setVisible(false);
  // The window's height fits whichever is taller, the graph frame or the column.
  const int height = std::max(fraGraphs->geometry().bottom(), prgProgressBar->geometry().bottom());
  setFixedSize(left + kRightWidth + 8, height + 8);
}

void IntervalWindow::NumSimulations(long count) {
  numSimulations_ = count;
  // Parameters checks this flag, so it must be set before any parameters are supplied.
  mblnNumSimulationsEntered = true;
}

void IntervalWindow::Parameters(std::shared_ptr<clsSimulationParameters> record) {
  if (!mblnNumSimulationsEntered) {
    throw RaisedError(100, "Number of simulations has not been entered yet.");
  }
  parameters_ = std::move(record);
  cmdTableParameters->setEnabled(true);
}

std::shared_ptr<clsSimulationParameters> IntervalWindow::Parameters() const {
  if (!mblnNumSimulationsEntered) {
    throw RaisedError(100, "Number of simulations has not been entered yet.");
  }
  return parameters_;
}

void IntervalWindow::FileNum(short fileNumber) {
  fileNum_ = fileNumber;
  mblnFileNumEntered = true;
  // Supplying a file enables its display and the table button, but nothing is drawn until
  // DrawGraph runs.
  optMassInTonnes->setEnabled(true);
  cmdTableResults->setEnabled(true);
}

void IntervalWindow::ZeroFileNum(short fileNumber) {
  zeroFileNum_ = fileNumber;
  mblnZeroFileNumEntered = true;
  optFractionUnexploited->setEnabled(true);
  cmdTableResults->setEnabled(true);
}

void IntervalWindow::FirstActivation() {
  Trapped("SUB", "Form_Activate", [&] {
    cboProbabilityInterval->clear();
    for (const std::string& entry : intervals::Entries()) {
      cboProbabilityInterval->addItem(QString::fromStdString(entry));
    }
    // Selecting the default entry does not emit activated, so the flags are cleared directly on
    // the next line.
    cboProbabilityInterval->setCurrentIndex(intervals::kDefaultEntry);
    cboProbabilityInterval_Click();
  });
  // The drawing runs outside the trap, so it happens even if filling the list failed.
  DrawGraph();
}

void IntervalWindow::reject() {
  // The running build or export sees the mark at its next read or line and unwinds; the owner
  // unloads the window only after that, when its modal show returns.
  if (busy_) closedWhileBusy_ = true;
  ResultWindow::reject();
}

int IntervalWindow::Display() const {
  // If both options were somehow checked, the absolute display wins.
  if (optMassInTonnes->isChecked()) return 1;
  if (optFractionUnexploited->isChecked()) return 2;
  return 0;
}

int IntervalWindow::Percent() const {
  bool ok = false;
  // For example, the text "95" gives 95, while text that is not a number gives 0.
  const int percent = cboProbabilityInterval->currentText().toInt(&ok);
  return ok ? percent : 0;
}

std::string IntervalWindow::GetCaption() const { return fcurve::Caption(table_, Display()); }

void IntervalWindow::DrawGraph() {
  if (busy_) return;
  if (!firstDrawingDone_) {
    firstDrawingDone_ = true;
    // The first drawing checks the absolute option even when it is still disabled.
    optMassInTonnes->setChecked(true);
  }
  Trapped("SUB", "DrawGraph", [&] { fraGraphs->setTitle(QString::fromStdString(GetCaption())); });
  // Repainting shows the new title before the slower drawing begins.
  if (isVisible()) repaint();
  HideGraphs();
  DrawCommonGraphs();
  if (Display() == 1) {
    // A display whose file was never supplied leaves its graphs hidden.
    if (mblnFileNumEntered) DrawDisplay(true);
  } else if (Display() == 2) {
    if (mblnZeroFileNumEntered) DrawDisplay(false);
  } else {
    platform::MsgBox("No options have been chosen",
                     platform::box::OkOnly + platform::box::Exclamation, "Display error");
  }
}

void IntervalWindow::HideGraphs() {
  for (platform::GraphControl* graph : gphOutput) graph->Visible(false);
}

void IntervalWindow::cboProbabilityInterval_Click() {
  // The tables themselves are kept. Clearing these flags makes the next display, graph or export
  // build them again for the new interval.
  mblnTableAbsoluteMade = false;
  mblnTableRelativeMade = false;
}

// Cancel is not among them: it closes the window and so stops the step.
std::vector<QWidget*> IntervalWindow::Commands() const {
  return {optMassInTonnes,
          optFractionUnexploited,
          cboProbabilityInterval,
          cmdApply,
          cmdTableResults,
          cmdTableParameters,
          cmdSaveData,
          cmdPrint,
          cmdOK,
          cmdHelp};
}

void IntervalWindow::StartProgress(long maximum) {
  // The maximum is clamped to the bar's int range, so a maximum of 3000000000 becomes INT32_MAX.
  prgProgressBar->setMaximum(static_cast<int>(std::min<long>(maximum, INT32_MAX)));
  prgProgressBar->setMinimum(0);
  prgProgressBar->setValue(0);
  prgProgressBar->setVisible(true);
}

void IntervalWindow::StepProgress(long value) {
  // Values above the maximum are held at it. Processing events afterwards repaints the bar and
  // lets Cancel be clicked.
  prgProgressBar->setValue(static_cast<int>(std::min<long>(value, prgProgressBar->maximum())));
  if (WhileBusy) WhileBusy();
  QCoreApplication::processEvents();
}

void IntervalWindow::KeepResponsive() {
  QCoreApplication::processEvents();
  // The Closed exception unwinds to the build or export's own catch, which leaves the result
  // unmade.
  if (closedWhileBusy_) throw Closed{};
}

void IntervalWindow::Trapped(const char* kind, const char* procedure,
                             const std::function<void()>& step) {
  errors::RunTrapped({kind, procedure, table_.form, kestova::kDeliverable}, step);
}

int IntervalWindow::RescaleTitle(platform::GraphControl& graph, double maxUpper) {
  // The scale stays 0 for the fractions display, and also when the trapped step fails before it
  // assigns a scale.
  int scale = 0;
  // Only absolute values change their unit; fractions are plotted as they are.
  if (optMassInTonnes->isChecked()) {
    Trapped("SUB", table_.leftTitleProcedure, [&] {
      const lefttitle::Scaled scaled =
          lefttitle::ModifyLeftTitle(table_.units, graph.LeftTitle(), maxUpper);
      graph.LeftTitle(scaled.title);
      scale = scaled.scale;
    });
  }
  return scale;
}

void IntervalWindow::Put(platform::GraphControl& graph, const linegraph::Plot& plot,
                         const errors::TrapSite& site) {
  errors::RunTrapped(site, [&] {
    // A high-low-close graph draws all three sets in solid blue. A line graph draws the median,
    // set 2, solid blue and the bounds dashed red.
    graph.Kind(plot.highLowClose ? platform::GraphKind::HighLowClose : platform::GraphKind::Line);
    graph.NumSets(3);
    graph.NumPoints(plot.points);
    graph.LabelEvery(plot.labelStep);
    graph.LabelAnchor(plot.labelAnchor);
    // A tickStep of 0 leaves the graph's tick spacing as it was.
    if (plot.tickStep > 0) graph.TickEvery(plot.tickStep);
    for (int set = 1; set <= 3; ++set) {
      // The bounds dashed around a solid median.
      graph.Color(set, set == 2 || plot.highLowClose ? platform::graphcolor::Blue
                                                     : platform::graphcolor::Red);
      graph.Pattern(set, set == 2 || plot.highLowClose ? platform::LinePattern::Solid
                                                       : platform::LinePattern::Dash);
      const auto& values = plot.sets[static_cast<std::size_t>(set - 1)];
      for (int p = 1; p <= plot.points; ++p) {
        // Graph points start at 1, while the plot's values start at 0.
        graph.Value(set, p, values[static_cast<std::size_t>(p - 1)]);
      }
    }
    for (std::size_t p = 0; p < plot.labels.size(); ++p) {
      graph.Label(static_cast<int>(p) + 1, plot.labels[p]);
    }
    for (std::size_t p = 0; p < plot.labelValues.size(); ++p) {
      graph.LabelValue(static_cast<int>(p) + 1, plot.labelValues[p]);
    }
  });
  // Drawing and showing happen outside the trap, so the graph is shown even when setting its data
  // failed.
  graph.Draw();
  if (!graph.Visible()) graph.Visible(true);
}
