#pragma once
#include <string>
#include <vector>

// The catch of one calculation: numbers and mass by age from 0 to MaxAge, and the totals, which
// are kept apart from the tables. The engine adds each time step's catch mass to TotMass in its
// innermost loops, so the totals are plain fields.
class clsCatchRecord {
 public:
  clsCatchRecord() { Name("clsCatchRecord"); }

  const std::string& Name() const { return name_; }
  void Name(const std::string& name) { name_ = name; }
  double TotMass() const noexcept { return totMass_; }
  void TotMass(double mass) noexcept { totMass_ = mass; }
  double TotNumbers() const noexcept { return totNumbers_; }
  void TotNumbers(double numbers) noexcept { totNumbers_ = numbers; }

  long MaxAge() const { return maxAge_; }
  // Fresh tables of zeros for ages 0 to MaxAge; a negative age raises error 9 and changes nothing.
  void MaxAge(long age);
  // An age outside the tables (or before MaxAge was first set) raises error 9.
  double Numbers(long age) const;
  void Numbers(long age, double numbers);
  double Mass(long age) const;
  void Mass(long age, double mass);

  void ReadParameters(const std::string& FileName);
  // False when the block was not written whole.
  bool WriteParameters(const std::string& FileName);
  void Copy(clsCatchRecord& x);

 private:
  std::string name_;
  double totMass_ = 0;
  double totNumbers_ = 0;
  long maxAge_ = 0;
  std::vector<double> numbers_;
  std::vector<double> mass_;
};
