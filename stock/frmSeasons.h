#pragma once
#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The dialog "Spawning and fishing seasons": the time step by name or typed count, and both seasons
// chosen from the step names. A change of time step converts the seasons as last recorded (or
// resets them to the whole year when conversion is off). clsSeasons::Show fills and reads it.
class frmSeasons : public QDialog {
  Q_OBJECT

 public:
  explicit frmSeasons(QWidget* parent = nullptr);
  ~frmSeasons() override;

  // True only after OK passed its checks.
  bool mblnOK = false;

  // A count outside 1 to 10000 is refused with a box and changes nothing. The get is 0 while the
  // time-step box names no time step.
  void NumDelts(long value);
  long NumDelts() const;
  // A let shows the name of step `value`, or leaves the box naming no step when there is none;
  // either way the value is recorded as the season's base. A get is 0 when the box names no step.
  void StartSpawn(long value);
  long StartSpawn() const;
  void EndSpawn(long value);
  long EndSpawn() const;
  void StartFishing(long value);
  long StartFishing() const;
  void EndFishing(long value);
  long EndFishing() const;

  // The check box "Convert seasons automatically": 0 unticked, 1 ticked, 2 grey.
  void AutoUpdateSeasonsValue(long value);
  long AutoUpdateSeasonsValue() const;

  void ConvertSeasons(double oldStart, double oldEnd, double& newStart, double& newEnd,
                      long oldNumDelts, long newNumDelts);

  QLabel* lblNumDelts;
  QComboBox* cboNumDelts;
  QGroupBox* fraSeasons;
  QLabel* lblStart;
  QLabel* lblEnd;
  QLabel* lblSpawningSeason;
  QLabel* lblFishingSeason;
  QComboBox* cboStartSpawn;
  QComboBox* cboEndSpawn;
  QComboBox* cboStartFishing;
  QComboBox* cboEndFishing;
  QCheckBox* chkAutoUpdateSeasons;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The four season boxes with their base fields, in the order the lets and OK use.
  struct SeasonBox {
    QComboBox* box;
    long* base;
  };
  SeasonBox Season(int i);

  void ChangeSeasonOptions();
  void LoadComboBox(QComboBox* box, bool IsStart = true);
  void LoadNumDelts();
  long SeasonInDelts(const QComboBox* box) const;
  void SetSeasonOptionsArray();
  long HowManyDelts(long DeltType, const QComboBox* box);
  void ShowStep(QComboBox* box, double step);
  void LetSeason(const char* procedure, int i, long value);
  void RecordBase();

  void cmdOK_Click();
  void cmdHelp_Click();
  void chkAutoUpdateSeasons_Click();
  void cboNumDelts_Click();
  void SeasonBox_LostFocus(const char* procedure, QComboBox* box);

  long deltType_ = 0;
  long numDelts_ = 0;
  std::vector<std::string> seasonOptions_;
  long baseNumDelts_ = 0;
  long baseStartSpawn_ = 0;
  long baseEndSpawn_ = 0;
  long baseStartFishing_ = 0;
  long baseEndFishing_ = 0;
};
