#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "results/LFTables.h"
#include "results/ResultWindow.h"
#include "results/YearlyF.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollBar;
class clsArrayOutput;
class clsSimulationParameters;
namespace platform {
class GraphControl;
}

// The length-frequency results window: the lengths or ages of the fish sampled in four
// consecutive years, scrolled through the years 0 (equilibrium) to NumYears, a graph of F in each
// year, the frequency tables, the run's parameters and the export of every sampled fish. The
// sample file is only read; its tables are built once per quantity and bin setting.
class frmLFResults : public ResultWindow {
  Q_OBJECT

 public:
  using Quantity = lftables::Quantity;

  explicit frmLFResults(QWidget* parent = nullptr);
  ~frmLFResults() override;

  // Makes years 0 to count anew, each F 0, and lets the scroll bar reach the last four years.
  void NumYears(long count);
  long NumYears() const { return f_.NumYears(); }
  // Error 100 before NumYears; error 9 for a year outside 0 to NumYears.
  void F(long Year, double value) { f_.F(Year, value); }
  double F(long Year) const { return f_.F(Year); }
  void SampleSize(long value) { Enter(sampleSize_, value); }
  long SampleSize() const { return sampleSize_.value; }
  // Enables the options and the table and save buttons.
  void LFFileName(const std::string& path);
  const std::string& LFFileName() const { return lfFileName_.value; }
  // Enables the parameter-table button.
  void Parameters(std::shared_ptr<clsSimulationParameters> record);
  std::shared_ptr<clsSimulationParameters> Parameters() const { return parameters_; }

  void LFMin(double value) { Enter(Bins(Quantity::Lengths).Min, value); }
  double LFMin() const { return Bins(Quantity::Lengths).Min.value; }
  void LFStep(double value) { Enter(Bins(Quantity::Lengths).Step, value); }
  double LFStep() const { return Bins(Quantity::Lengths).Step.value; }
  // The maximum is held as a real, which a bins change may make fractional; the get rounds it,
  // halves to even.
  void LFMax(long value) { Enter(Bins(Quantity::Lengths).Max, static_cast<double>(value)); }
  long LFMax() const;
  void AgeFMin(double value) { Enter(Bins(Quantity::Ages).Min, value); }
  double AgeFMin() const { return Bins(Quantity::Ages).Min.value; }
  void AgeFStep(double value) { Enter(Bins(Quantity::Ages).Step, value); }
  double AgeFStep() const { return Bins(Quantity::Ages).Step.value; }
  void AgeFMax(long value) { Enter(Bins(Quantity::Ages).Max, static_cast<double>(value)); }
  long AgeFMax() const;
  // The stored bin settings of a quantity, the maximum unrounded.
  lftables::BinSettings BinSettings(Quantity quantity) const;

  // The first call draws the F graph and the length graphs; later calls redraw the year graphs of
  // the option chosen, building its table first when it is not made.
  void DrawGraph();
  void DrawFGraph();
  void DrawLFGraphs();
  void ShowTableResults();
  void SaveAllFish();
  // The bins dialog of lengths or ages; a change rebuilds that quantity's table and redraws.
  void ShowLFBins() { BinsCommand(Quantity::Lengths); }
  void ShowAgeFBins() { BinsCommand(Quantity::Ages); }
  void CreateLFTable() { CreateTable(Quantity::Lengths); }
  void CreateAgeFTable() { CreateTable(Quantity::Ages); }

  // The caption of the year graphs' frame, the bottom title of the lowest graph and the upper
  // end of the common vertical scale, for the option chosen.
  std::string GetCaption() const;
  std::string GetBottomTitle() const;
  long GetScale() const;
  // Every so many bins carries its label: B / 5 rounded, halves to even, at least 1.
  static int LabelInterval(long bins);

  // The table of a quantity (null when not made or when its settings give no bins), its bins and
  // largest count, and whether it is made.
  const clsArrayOutput* Table(Quantity quantity) const { return State(quantity).table.get(); }
  bool TableMade(Quantity quantity) const { return State(quantity).made; }
  long NumBins(Quantity quantity) const { return State(quantity).bins; }
  long MaxFrequency(Quantity quantity) const { return State(quantity).maxFrequency; }
  // How often the sample file was opened (tables and export).
  long SampleReads() const { return sampleReads_; }

  QGroupBox* fraGraphs = nullptr;
  std::array<platform::GraphControl*, 4> gphResults{};
  QScrollBar* vsbScrollBar = nullptr;
  QGroupBox* fraFishingMortality = nullptr;
  platform::GraphControl* gphFishingMortality = nullptr;
  QGroupBox* fraBiomassDisplayOptions = nullptr;
  QRadioButton* optLengths = nullptr;
  QPushButton* cmdLFBins = nullptr;
  QRadioButton* optAges = nullptr;
  QPushButton* cmdAgeFBins = nullptr;
  QGroupBox* Frame2 = nullptr;
  QPushButton* cmdLFTable = nullptr;
  QLabel* lblLFTable = nullptr;
  QPushButton* cmdPopParsTable = nullptr;
  QLabel* lblPopulationPars = nullptr;
  QGroupBox* fraSaveData = nullptr;
  QPushButton* cmdSaveData = nullptr;
  QLabel* lblSaveAll = nullptr;

 private:
  template <typename T>
  struct Entered {
    T value{};
    bool entered = false;
  };
  struct BinEntries {
    Entered<double> Min, Step, Max;
  };
  struct QuantityState {
    std::unique_ptr<clsArrayOutput> table;
    long bins = 0;
    long maxFrequency = 0;
    bool made = false;
  };

  template <typename T, typename V>
  static void Enter(Entered<T>& entry, V value) {
    entry.value = static_cast<T>(value);
    entry.entered = true;
  }
  BinEntries& Bins(Quantity quantity) { return bins_[Index(quantity)]; }
  const BinEntries& Bins(Quantity quantity) const { return bins_[Index(quantity)]; }
  QuantityState& State(Quantity quantity) { return states_[Index(quantity)]; }
  const QuantityState& State(Quantity quantity) const { return states_[Index(quantity)]; }
  static std::size_t Index(Quantity quantity) { return quantity == Quantity::Lengths ? 0 : 1; }
  // The quantity of the option chosen; none when neither is.
  std::optional<Quantity> Chosen() const;
  std::string ByChoice(const char* lengths, const char* ages, const char* neither) const;

  void Lay();
  void LayColumn(int left);
  void HideYearGraphs();
  void DrawYearGraph(int g, long Year, const QuantityState& state, long scale);
  void CreateTable(Quantity quantity);
  void BinsCommand(Quantity quantity);
  void Trapped(const char* kind, const char* procedure, const std::function<void()>& step) const;

  YearlyF f_;
  Entered<long> sampleSize_;
  Entered<std::string> lfFileName_;
  std::shared_ptr<clsSimulationParameters> parameters_;
  std::array<BinEntries, 2> bins_;
  std::array<QuantityState, 2> states_;
  bool firstDrawingDone_ = false;
  long sampleReads_ = 0;
};
