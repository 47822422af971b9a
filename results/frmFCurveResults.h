#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "results/FCurveWindow.h"
#include "results/LineGraph.h"
#include "results/ResultWindow.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QRadioButton;
class clsArrayOutput;
class clsSimulationParameters;
namespace platform {
class GraphControl;
}

// The yield versus F window (frmYieldvFResults) and its per-recruit twin (frmYPRvFResults): one
// graph a quantity with the median over the simulations and the bounds of the chosen interval,
// absolute or as fractions of the unexploited state. Every number comes from the collection's
// open temporary result files, which the window only reads.
class frmFCurveResults : public ResultWindow {
  Q_OBJECT

 public:
  explicit frmFCurveResults(const fcurve::FCurveWindow& table, QWidget* parent = nullptr);
  ~frmFCurveResults() override;

  void NumSimulations(long count);
  long NumSimulations() const { return numSimulations_; }
  void StartF(double value) { startF_ = value; }
  double StartF() const { return startF_; }
  void StepF(double value) { stepF_ = value; }
  double StepF() const { return stepF_; }
  void NumFLevels(long value) { numFLevels_ = value; }
  long NumFLevels() const { return numFLevels_; }
  // Both raise error 100 before NumSimulations was written.
  void Parameters(std::shared_ptr<clsSimulationParameters> record);
  std::shared_ptr<clsSimulationParameters> Parameters() const;
  // The open absolute and relative temporary files; each enables its display and the table.
  void FileNum(short fileNumber);
  short FileNum() const { return fileNum_; }
  void ZeroFileNum(short fileNumber);
  short ZeroFileNum() const { return zeroFileNum_; }
  void YieldFileNum(short n) { FileNum(n); }
  void YieldZeroFileNum(short n) { ZeroFileNum(n); }
  void YPRFileNum(short n) { FileNum(n); }
  void YPRZeroFileNum(short n) { ZeroFileNum(n); }

  void DrawGraph();
  void DrawLineGraph(platform::GraphControl& graph, const linegraph::LineGraphData& points);
  // Values(s) for simulations 1 to NumSimulations at F level i of quantity q; a record that
  // cannot be read raises an error naming the file.
  void ResultsByF(long i, int q, std::vector<double>& Values, short FileNum) const;
  void HideGraphs();
  std::string GetCaption() const;
  void ShowTableResults();
  void SaveRawDataToFile();

  const fcurve::FCurveWindow& Table() const { return table_; }
  // The results tables, null until first built, and whether they hold the chosen interval.
  const clsArrayOutput* TableAbsolute() const { return mobjTableAbsolute.get(); }
  const clsArrayOutput* TableRelative() const { return mobjTableRelative.get(); }
  bool TableMade(bool absolute) const {
    return absolute ? mblnTableAbsoluteMade : mblnTableRelativeMade;
  }
  // True while a table is built or data exported.
  bool Busy() const { return busy_; }
  // Runs once at every table level and export line while the window is busy (tests look in).
  std::function<void()> WhileBusy;

  QGroupBox* fraGraphs;
  std::vector<platform::GraphControl*> gphOutput;  // quantities 1 to Q
  QGroupBox* fraBiomassDisplayOptions;
  QRadioButton* optMassInTonnes;
  QRadioButton* optFractionUnexploited;
  QGroupBox* fraProbabilityInterval;
  QComboBox* cboProbabilityInterval;
  QPushButton* cmdApply;
  QGroupBox* Frame2;
  QPushButton* cmdTableResults;
  QPushButton* cmdTableParameters;
  QLabel* Label1;
  QLabel* Label2;
  QGroupBox* fraSaveData;
  QPushButton* cmdSaveData;
  QLabel* lblSaveAll;
  QProgressBar* prgProgressBar;

 public:
  void reject() override;

 protected:
  void FirstActivation() override;

 private:
  void Lay();
  int Display() const;  // 1 absolute, 2 fractions, 0 neither
  int Percent() const;
  void cboProbabilityInterval_Click();
  void DrawSet(bool absolute);
  bool CreateTable(bool absolute);
  void LayOutTable(clsArrayOutput& table, bool absolute);
  void SaveAll(bool absolute);
  void StartProgress(long maximum);
  void StepProgress(long value);
  std::vector<QWidget*> Commands() const;
  void Trapped(const char* kind, const char* procedure, const std::function<void()>& step);

  const fcurve::FCurveWindow& table_;
  long numSimulations_ = 0;
  double startF_ = 0;
  double stepF_ = 0;
  long numFLevels_ = 0;
  short fileNum_ = 0;
  short zeroFileNum_ = 0;
  std::shared_ptr<clsSimulationParameters> parameters_;
  bool mblnNumSimulationsEntered = false;
  bool mblnFileNumEntered = false;
  bool mblnZeroFileNumEntered = false;
  std::unique_ptr<clsArrayOutput> mobjTableAbsolute, mobjTableRelative;
  bool mblnTableAbsoluteMade = false;
  bool mblnTableRelativeMade = false;
  bool absoluteLaidOut_ = false;
  bool relativeLaidOut_ = false;
  bool firstDrawingDone_ = false;
  bool busy_ = false;
};
