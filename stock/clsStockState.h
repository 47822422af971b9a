#pragma once
#include <string>
#include <vector>

// The stock at one moment: numbers and mean mass at ages 0 to MaxAge, and three sums that the
// model engine fills; nothing here recomputes them. The per-age accessors sit on the engine's
// inner loops, so they are inline and only an age out of range costs more than a bounds test.
class clsStockState {
 public:
  clsStockState() = default;

  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }

  // Re-creates both arrays for ages 0 to value, every element 0, even when value is unchanged.
  // A negative age is refused with error 9 and the arrays are kept.
  void MaxAge(long value);
  long MaxAge() const { return maxAge_; }

  // An age outside 0 to MaxAge, or any age before MaxAge was first set, raises error 9 and a
  // refused let stores nothing.
  double Numbers(long x) const { return numbers_[Checked(x)]; }
  void Numbers(long x, double value) { numbers_[Checked(x)] = value; }
  double Mass(long x) const { return mass_[Checked(x)]; }
  void Mass(long x, double value) { mass_[Checked(x)] = value; }

  void FishableBiomass(double value) { fishableBiomass_ = value; }
  double FishableBiomass() const { return fishableBiomass_; }
  void SSB(double value) { ssb_ = value; }
  double SSB() const { return ssb_; }
  void TotalBiomass(double value) { totalBiomass_ = value; }
  double TotalBiomass() const { return totalBiomass_; }

  // The block named Name with the three sums and MaxAge (reading MaxAge empties the arrays; a
  // value above 100000 is refused). Write returns false when the block was not written whole.
  void ReadParameters(const std::string& FileName);
  bool WriteParameters(const std::string& FileName);
  // A deep copy: afterwards x holds exactly this state's ages and sums, and shares nothing.
  void Copy(clsStockState& x) const;

 private:
  std::size_t Checked(long x) const {
    // The arrays are empty until MaxAge is set, so one comparison covers both refusals.
    const auto index = static_cast<std::size_t>(x);
    if (x < 0 || index >= numbers_.size()) [[unlikely]] RefuseAge();
    return index;
  }
  [[noreturn]] static void RefuseAge();

  std::string name_ = "clsStockState";
  long maxAge_ = 0;
  std::vector<double> numbers_;
  std::vector<double> mass_;
  double fishableBiomass_ = 0;
  double ssb_ = 0;
  double totalBiomass_ = 0;
};
