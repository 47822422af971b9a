#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "results/FCurveWindow.h"
#include "results/LineGraph.h"
#include "results/ResultFiles.h"
#include "results/ResultWindow.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QRadioButton;
class clsArrayOutput;
class clsSimulationParameters;
namespace csv {
class CsvFile;
}
namespace platform {
class GraphControl;
}

// What the windows that summarise their simulations by a median and a probability interval share:
// the column of display options, interval list, table, parameter and save buttons; the inputs that
// enable them; the two results tables, built from the collection's open temporary files for the
// interval chosen and kept until another is picked; and the raw-data export. A table build or an
// export holds the window's commands off while it runs; Cancel, Esc and the close box stay live
// and stop it.
class IntervalWindow : public ResultWindow {
  Q_OBJECT

 public:
  IntervalWindow(const fcurve::FCurveWindow& table, QWidget* parent);
  ~IntervalWindow() override;

  void NumSimulations(long count);
  long NumSimulations() const { return numSimulations_; }
  // Both raise error 100 before NumSimulations was written.
  void Parameters(std::shared_ptr<clsSimulationParameters> record);
  std::shared_ptr<clsSimulationParameters> Parameters() const;
  // The open absolute and relative temporary files; each enables its display and the table.
  void FileNum(short fileNumber);
  short FileNum() const { return fileNum_; }
  void ZeroFileNum(short fileNumber);
  short ZeroFileNum() const { return zeroFileNum_; }
  void YieldFileNum(short n) { FileNum(n); }
  short YieldFileNum() const { return fileNum_; }
  void YieldZeroFileNum(short n) { ZeroFileNum(n); }
  short YieldZeroFileNum() const { return zeroFileNum_; }

  // Redraws the graphs of the display chosen; the first drawing chooses the absolute one.
  void DrawGraph();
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
  // Runs once at every table row and export line while the window is busy (tests look in).
  std::function<void()> WhileBusy;

  QGroupBox* fraGraphs = nullptr;
  std::vector<platform::GraphControl*> gphOutput;
  QGroupBox* fraBiomassDisplayOptions = nullptr;
  QRadioButton* optMassInTonnes = nullptr;
  QRadioButton* optFractionUnexploited = nullptr;
  QGroupBox* fraProbabilityInterval = nullptr;
  QComboBox* cboProbabilityInterval = nullptr;
  QPushButton* cmdApply = nullptr;
  QGroupBox* Frame2 = nullptr;
  QPushButton* cmdTableResults = nullptr;
  QPushButton* cmdTableParameters = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QGroupBox* fraSaveData = nullptr;
  QPushButton* cmdSaveData = nullptr;
  QLabel* lblSaveAll = nullptr;
  QProgressBar* prgProgressBar = nullptr;

  // Closing the window while it is busy also stops the build or the export at its next read of
  // the file or its next line: a table cut short stays unmade and an export leaves no file.
  void reject() override;

 protected:
  // The graphs, two a row in the frame, all hidden; then the column beside them. Called once by
  // the window's constructor.
  void Lay(int graphs, const char* bottomTitle);
  void FirstActivation() override;
  int Display() const;  // 1 absolute, 2 fractions, 0 neither
  int Percent() const;
  bool FileEntered(bool absolute) const {
    return absolute ? mblnFileNumEntered : mblnZeroFileNumEntered;
  }

  // Builds the table of a display for the interval shown; false when it could not be read whole.
  bool CreateTable(bool absolute);
  // The table, built first when it does not hold the chosen interval; null when it could not be.
  const clsArrayOutput* MadeTable(bool absolute);
  // Values(s) for simulations 1 to NumSimulations of quantity q at table row `row`; a record that
  // cannot be read raises an error naming the file.
  void ReadValues(long row, int q, std::vector<double>& Values, short fileNumber) const;
  // Rows 1 to the table's row count of quantity q (its three columns) of a made table.
  void ReadSeries(const clsArrayOutput& table, int q, linegraph::LineGraphData& series) const;
  // The left title's unit for the largest value, in the absolute display only; the power of ten
  // the values are to be drawn at.
  int RescaleTitle(platform::GraphControl& graph, double maxUpper);
  // Puts a laid-out plot of three sets on the graph, draws it and shows it.
  void Put(platform::GraphControl& graph, const linegraph::Plot& plot,
           const errors::TrapSite& site);

  // What the two kinds of window tell apart: graphs drawn whatever the display, and those of a
  // display.
  virtual void DrawCommonGraphs() {}
  virtual void DrawDisplay(bool absolute) = 0;
  virtual long TableRows() const = 0;
  // The caption, size and leading columns, once per table and window.
  virtual void LayOutTable(clsArrayOutput& table, bool absolute) = 0;
  // The count of a table's columns: the leading ones, then three for each quantity.
  short TableCols(int leading) const;
  // Simulation s, quantity q, table row `row` of an open temporary file: every simulation holds
  // TableRows() levels of each quantity.
  resultfiles::RecordNumber Record(long s, int q, long row) const;
  virtual void WriteRawData(csv::CsvFile& file, bool absolute,
                            const std::function<void(long)>& progress) = 0;

  void Trapped(const char* kind, const char* procedure, const std::function<void()>& step);

 private:
  void LayColumn(int left);
  // The column of quantity q's lower bound in a laid-out table; its median and upper bound follow.
  long LowerColumn(const clsArrayOutput& table, int q) const;
  void cboProbabilityInterval_Click();
  void SaveAll(bool absolute);
  void StartProgress(long maximum);
  void StepProgress(long value);
  // Thrown out of a build or an export when the window was closed while it ran.
  struct Closed {};
  // Processes pending window events; throws Closed when the window was closed meanwhile.
  void KeepResponsive();
  std::vector<QWidget*> Commands() const;

  const fcurve::FCurveWindow& table_;
  long numSimulations_ = 0;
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
  bool busy_ = false;
  bool closedWhileBusy_ = false;
  bool firstDrawingDone_ = false;
};
