#pragma once
#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/drivers/DriverServices.h"
#include "main/model/clsSimpleModel.h"

class clsDrivers;

class QAction;
class QLabel;
class QMenu;
class QStatusBar;

// The program's main window: a menu bar and a one-panel status bar. It owns the model object and
// knows whether the parameters changed since start-up, the last load or the last save.
class frmSimpleModel : public QMainWindow, public drivers::DriverServices {
  Q_OBJECT

 public:
  // Why the window is being closed: the user's close box (or Alt+F4), code, or the session.
  enum class UnloadMode { ControlMenu = 0, Code = 1, AppWindows = 2, TaskManager = 3 };

  // Builds the window and runs its start-up.
  explicit frmSimpleModel(QWidget* parent = nullptr);
  ~frmSimpleModel() override;

  // Writes a status line and lets the window paint it at once.
  void CurrentStatus(const std::string& Text) override;
  // Clears every parameter and links the components that share the growth values.
  void DefaultParameters();
  // The arguments of a fixed text, from index 1 (index 0 stays empty).
  std::vector<std::string> GetCommandLine(int Limit = 10);
  // Reads the parameter file; an empty name asks for one.
  LoadOutcome LoadParameters(const std::string& FileName);
  // The outcome of a component dialog as a status line; code 2 marks the parameters changed.
  void ResultOfShowingForm(const std::string& Description, std::int32_t ResultCode) override;
  // Marks the parameters changed when a cross-check remedy altered them since the last look.
  void TakeRemedyChanges() override;

  // Asks about unsaved parameters and closes the window unless the user (or a failed save) keeps
  // it open. Returns the answer: 6 Yes, 7 No, 2 Cancel.
  int ExitProgram();
  // Closes the window without the save question and cancels the run in progress, as its
  // progress window's Cancel does: the program was ended from outside.
  void EndFromOutside();
  // The close handler: returns true when the close is to be cancelled.
  bool QueryUnload(UnloadMode mode);
  void UpdateCaption();
  void HelpAbout();

  // The commands behind the menus.
  void FileLoadParameters();
  SaveOutcome FileSaveParameters();
  void ParametersVonBert();
  void ParametersLengthWeight();
  void ParametersNaturalMortalityFixed();
  void ParametersNaturalMortalityPauly();
  void ParametersMaturityAndCapture();
  void ParametersSeasons();
  void ParametersSRR();
  void ParametersFisheryDescription();
  void ParametersClearAll();
  void ParametersCrossCheck();
  void OptionsNumSimulations();
  void OptionsRandseed();
  void OptionsRegenerateLengths();

  clsSimpleModel& Model() override;

  // What the calculation drivers need of the window (frmSimpleModelDrivers.cpp).
  void Enabled(bool enabled) override;
  void Refresh() override;
  void SetFocus() override;
  void ProcessEvents() override;
  std::unique_ptr<drivers::DriverProgress> NewProgress() override;
  drivers::DriverProgress& OwnProgress() override;
  short ShowResults(FCurveResults& collection) override;
  short ShowResults(clsYPRResults& collection) override;
  short ShowResults(clsYieldResults& collection) override;
  short ShowResults(clsTransientResults& collection) override;

  std::optional<SSBRefPtInputs> AskSSBRefPtInputs() override;
  void ShowSSBRefPt1(const std::string& strInitialF, const std::string& strConverge,
                     const std::string& strResult, const std::string& strNumSims) override;
  // The calculation commands, created on first use.
  clsDrivers& Drivers();
  bool ParametersChanged() const { return mblnParametersChanged; }
  std::string StatusText() const;

  QStatusBar* StatusBar1;
  QAction* mnuFileLoadParameters;
  QAction* mnuFileSaveParameters;
  QAction* mnuFileExit;
  QAction* mnuParametersVonBert;
  QAction* mnuParametersLengthWeight;
  QAction* mnuParametersNaturalMortalityFixed;
  QAction* mnuParametersNaturalMortalityPauly;
  QAction* mnuParametersMaturityAndCapture;
  QAction* mnuParametersSeasons;
  QAction* mnuParametersSRR;
  QAction* mnuParametersFisheryDescription;
  QAction* mnuParametersClearAll;
  QAction* mnuParametersCrossCheck;
  QAction* mnuEqmYPRvF;
  QAction* mnuEqmYPRReferencePoints;
  QAction* mnuEqmYieldvF;
  QAction* mnuEqmYieldReferencePoints;
  QAction* mnuTransientYearlyFishing;
  QAction* mnuTransientSSBRefPt;
  QAction* mnuOptionsNumSimulations;
  QAction* mnuOptionsRandSeed;
  QAction* mnuHelpHelp;
  QAction* mnuHelpAbout;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildMenus();
  // Connects a menu item to its command; an error the command leaves untrapped is reported and
  // the window stays usable.
  void OnClick(QAction* item, const char* procedure,
               const std::function<void(frmSimpleModel&)>& command);
  void Form_Load();
  void Unload();
  // Ticks the natural-mortality item of the model's method (0 or 1 fixed, 2 Pauly).
  void TickMortalityMethod();
  void TickMortality(bool pauly);
  std::string IncompleteFileReport();
  void DialogCommand(const std::string& instruction, const std::string& description,
                     short (*openDialog)(clsSimpleModel&), const char* trappedIn = nullptr);

  // Kept from an earlier design; nothing calls them.
  void mnuOptionsRegenerateLengths_Click();
  void SetKTo100();
  void CallSetKTo100();
  void DoNothing();
  void CallDoNothing();
  void DoNothingEither();
  static std::string PaddedNumber(double value, const std::string& format, int width);

  std::unique_ptr<clsSimpleModel> mobjSimpleModel;
  std::unique_ptr<clsDrivers> drivers_;
  std::unique_ptr<drivers::DriverProgress> ownProgress_;
  bool mblnParametersChanged = false;
  long seenChangeCount_ = 0;
  bool unloading_ = false;
  bool sessionEnding_ = false;
  bool endedFromOutside_ = false;
  bool inCloseEvent_ = false;
  bool centred_ = false;
  QLabel* panel1_;
};
