#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "results/ReferencePointWindow.h"
#include "results/ResultWindow.h"

class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class clsArrayOutput;
class clsSimulationParameters;
class clsYieldState;
class clsYieldZeroState;
class clsYPRState;
class clsYPRZeroState;
struct clsTargets;
namespace platform {
class GraphControl;
}

// The yield reference-point window (frmYieldResults) and its per-recruit twin (frmYPRResults):
// one histogram a quantity over the simulations, for one reference point at a time, absolute or
// as fractions of the unexploited state. The window only reads the states handed to it.
class frmReferencePointResults : public ResultWindow {
  Q_OBJECT

 public:
  explicit frmReferencePointResults(const refpoints::ReferencePointWindow& table,
                                    QWidget* parent = nullptr);
  ~frmReferencePointResults() override;

  std::shared_ptr<clsTargets> mobjTargets;

  // Each state below raises error 100 when set or read before this; nothing is stored then.
  void NumSimulations(long count);
  long NumSimulations() const { return numSimulations_; }

  // The state of reference-point option `option` (1 to the last but one): a yield state in the
  // yield window, a per-recruit state in the other (error 13 otherwise). Enables the option.
  void State(int option, std::shared_ptr<clsYieldState> state);
  void State(int option, std::shared_ptr<clsYPRState> state);
  std::shared_ptr<clsYieldState> YieldState(int option) const;
  std::shared_ptr<clsYPRState> YPRState(int option) const;
  void MSY(std::shared_ptr<clsYieldState> state) { State(1, std::move(state)); }
  void MaxYPR(std::shared_ptr<clsYPRState> state) { State(1, std::move(state)); }
  void F01(std::shared_ptr<clsYPRState> state) { State(2, std::move(state)); }
  void F0x(std::shared_ptr<clsYPRState> state) { State(3, std::move(state)); }
  void SSBTarget(std::shared_ptr<clsYieldState> state) { State(2, std::move(state)); }
  void SSBTarget(std::shared_ptr<clsYPRState> state) { State(4, std::move(state)); }
  void FishableBiomassTarget(std::shared_ptr<clsYieldState> state) { State(3, std::move(state)); }
  void FishableBiomassTarget(std::shared_ptr<clsYPRState> state) { State(5, std::move(state)); }
  void TotalBiomassTarget(std::shared_ptr<clsYieldState> state) { State(4, std::move(state)); }
  void TotalBiomassTarget(std::shared_ptr<clsYPRState> state) { State(6, std::move(state)); }
  // The unexploited state; enables "Unexploited state" and the fractions.
  void AbsenceFishing(std::shared_ptr<clsYieldZeroState> state);
  void AbsenceFishing(std::shared_ptr<clsYPRZeroState> state);
  std::shared_ptr<clsYieldZeroState> YieldAbsenceFishing() const;
  std::shared_ptr<clsYPRZeroState> YPRAbsenceFishing() const;
  void Parameters(std::shared_ptr<clsSimulationParameters> record);
  std::shared_ptr<clsSimulationParameters> Parameters() const;

  // Chooses the first reference point on the first call, then draws the selected one.
  void DrawGraph();
  // The table of the selected reference point and display, in the results-table window.
  void ShowTableResults();
  // Fills the table ShowTableResults shows; false when the selection gives no table.
  bool FillTableResults(clsArrayOutput& table);

  const refpoints::ReferencePointWindow& Table() const { return table_; }

  QGroupBox* fraGraphs;
  std::vector<platform::GraphControl*> gphOutput;  // in the order of the layout
  QGroupBox* fraReferencePoints;
  std::vector<QRadioButton*> optReferencePoints;  // slot 0 unused
  QFrame* Frame1;
  QGroupBox* fraBiomassDisplayOptions;
  QRadioButton* optMassInTonnes;
  QRadioButton* optFractionUnexploited;
  QGroupBox* Frame2;
  QPushButton* cmdTableResults;
  QPushButton* cmdTableParameters;
  QLabel* Label1;
  QLabel* Label2;

 private:
  void Lay();
  void optReferencePoints_Click(int index);
  int SelectedOption() const;  // 0 for none
  int Display() const;         // 1 absolute, 2 fractions, 0 neither
  std::string GetReferencePointCaption();
  void DrawSet(const std::vector<refpoints::Shown>& set, int option);
  void DrawHistogramGraph(platform::GraphControl& graph, std::vector<double>& values);
  void ModifyBottomTitle(platform::GraphControl& graph, double largest, int& decimals,
                         int& exponent);
  void HideGraphs();
  platform::GraphControl* Graph(const char* name) const;
  double Read(int option, refpoints::Quantity quantity, long i) const;
  double Shown(int option, const refpoints::Shown& shown, long i) const;
  void RequireNumSimulations() const;
  void Trapped(const char* kind, const char* procedure, const std::function<void()>& step);

  const refpoints::ReferencePointWindow& table_;
  bool yield_;
  long numSimulations_ = 0;
  bool mblnNumSimulationsEntered = false;
  bool firstDrawingDone_ = false;
  std::vector<std::shared_ptr<clsYieldState>> yieldStates_;
  std::vector<std::shared_ptr<clsYPRState>> yprStates_;
  std::shared_ptr<clsYieldZeroState> yieldZero_;
  std::shared_ptr<clsYPRZeroState> yprZero_;
  std::shared_ptr<clsSimulationParameters> parameters_;
};
