#pragma once
#include <string>

// The year divided into NumDelts equal time steps, with a spawning and a fishing season as runs of
// steps. A season whose end step is below its start step runs past the year end and on from step
// 1. The class stores any value; the dialog and the block reader keep them within 1 to NumDelts.
class clsSeasons {
 public:
  clsSeasons();

  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }

  // Each let stores the value unchanged and marks it entered.
  void StartSpawn(long value) { Set(startSpawn_, value, startSpawnEntered_); }
  long StartSpawn() const { return startSpawn_; }
  void EndSpawn(long value) { Set(endSpawn_, value, endSpawnEntered_); }
  long EndSpawn() const { return endSpawn_; }
  void StartFishing(long value) { Set(startFishing_, value, startFishingEntered_); }
  long StartFishing() const { return startFishing_; }
  void EndFishing(long value) { Set(endFishing_, value, endFishingEntered_); }
  long EndFishing() const { return endFishing_; }
  void NumDelts(long value) { Set(numDelts_, value, numDeltsEntered_); }
  long NumDelts() const { return numDelts_; }

  // The state of the dialog's "Convert seasons automatically" box: 0 unticked, 1 ticked, 2 grey.
  // Any other value is ignored.
  void AutoUpdateSeasons(long value) {
    if (value >= 0 && value <= 2) autoUpdateSeasons_ = value;
  }
  long AutoUpdateSeasons() const { return autoUpdateSeasons_; }

  // The block named Name. Values read outside 1 to 10000 steps, or seasons outside 1 to NumDelts,
  // count as not entered. Write returns false when the block was not written whole.
  void ReadParameters(const std::string& FileName);
  bool WriteParameters(const std::string& FileName);
  // Copies Name, AutoUpdateSeasons and the entered values into x.
  void Copy(clsSeasons& x);
  // The seasons dialog: 0 cancelled, 2 altered, 3 not changed.
  short Show();
  bool AllPropertiesEntered() const;
  // Clears the five entered flags, keeping the values, and ticks AutoUpdateSeasons.
  void SetNothingEntered();

  // Whether step Delt lies in the season; Delt is compared with the two bounds only.
  bool IsSpawnSeason(long Delt) const { return InSeason(Delt, startSpawn_, endSpawn_); }
  bool IsFishSeason(long Delt) const { return InSeason(Delt, startFishing_, endFishing_); }
  // The fraction of the year the season covers.
  double SpawnSeasonFraction() const;
  double FishSeasonFraction() const;

 private:
  static void Set(long& slot, long value, bool& entered) {
    slot = value;
    entered = true;
  }
  static bool InSeason(long delt, long start, long end) {
    if (start > end) return delt >= start || delt <= end;
    return start <= delt && delt <= end;
  }
  double SeasonFraction(long start, long end, const char* procedure) const;
  void RefuseOutOfRange(bool numDeltsRead, const bool (&boundsRead)[4]);

  std::string name_;
  long startSpawn_ = 0;
  long endSpawn_ = 0;
  long startFishing_ = 0;
  long endFishing_ = 0;
  long numDelts_ = 0;
  long autoUpdateSeasons_ = 1;
  bool startSpawnEntered_ = false;
  bool endSpawnEntered_ = false;
  bool startFishingEntered_ = false;
  bool endFishingEntered_ = false;
  bool numDeltsEntered_ = false;
};
