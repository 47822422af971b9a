#pragma once
#include <string>

// The seed from which every calculation run restarts the uniform random stream: a fixed seed, or
// a new one from the clock for each run.
class clsRandSeed {
 public:
  clsRandSeed();

  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }
  // Seeds must be > 0; otherwise error 100 "Random seed must be greater than zero" and nothing
  // changes.
  void FixedSeed(float seed);
  float FixedSeed() const { return fixedSeed_; }
  void CurrentSeed(float seed);
  float CurrentSeed() const { return currentSeed_; }
  void UseFixedSeed(bool useFixedSeed);
  bool UseFixedSeed() const { return useFixedSeed_; }

  void ReadParameters(const std::string& FileName);
  // False when the block could not be written whole.
  bool WriteParameters(const std::string& FileName) const;
  // Copies Name and the entered FixedSeed and UseFixedSeed into x; CurrentSeed stays.
  void Copy(clsRandSeed& x) const;
  // The seed dialog: 0 cancelled, 2 altered, 3 not changed. Defined with the dialog.
  short Show();
  bool AllPropertiesEntered() const;
  // Back to the defaults: a new seed for each run, fixed seed 999.
  void SetNothingEntered();
  // Chooses the seed of the next run and restarts the uniform stream from it.
  void Reset();

  // Clock seeds of two runs differ by at least this many seconds.
  static constexpr float kMinSeedStep = 0.07f;

 private:
  std::string name_ = "clsRandSeed";
  float fixedSeed_ = 999;
  bool useFixedSeed_ = false;
  float currentSeed_ = 0;
  bool fixedSeedEntered_ = true;
  bool useFixedSeedEntered_ = true;
};
