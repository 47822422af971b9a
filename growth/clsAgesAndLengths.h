#pragma once
#include <cstdint>
#include <memory>
#include <string>

class clsDualval;
class clsVonBertalanffy;

enum EnterAgeOrLengthType : std::int32_t {
  alNothingChosen = 0,
  alEnterAge = 1,
  alEnterLength = 2,
};

// Maturity and first capture, each entered as an age or as a length. All four values are kept
// whichever is in force, so switching in the dialog loses nothing. Lengths become ages through
// the linked growth component. Nothing here traps errors: they all reach the caller.
class clsAgesAndLengths {
 public:
  clsAgesAndLengths();

  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }

  // The getters never return an empty pointer; a setter shares the caller's object.
  const std::shared_ptr<clsDualval>& Lm();
  void Lm(std::shared_ptr<clsDualval> value) { lm_ = std::move(value); }
  const std::shared_ptr<clsDualval>& Tm();
  void Tm(std::shared_ptr<clsDualval> value) { tm_ = std::move(value); }
  const std::shared_ptr<clsDualval>& Lc();
  void Lc(std::shared_ptr<clsDualval> value) { lc_ = std::move(value); }
  const std::shared_ptr<clsDualval>& Tc();
  void Tc(std::shared_ptr<clsDualval> value) { tc_ = std::move(value); }

  // Links the growth component (shared, not owned). The link stays once made, even when given
  // nothing.
  void VonBert(std::shared_ptr<clsVonBertalanffy> vonBert);

  // Any whole number is stored, but alEnterLength only once a growth component is linked (else
  // error 100 and the choice stays).
  void MaturityAgeOrLength(long choice);
  long MaturityAgeOrLength() const { return maturityAgeOrLength_; }
  void CaptureAgeOrLength(long choice);
  long CaptureAgeOrLength() const { return captureAgeOrLength_; }

  // The block named Name with the two choices, then the four values' own blocks. Write returns
  // false when a block was not written whole.
  void ReadParameters(const std::string& FileName);
  bool WriteParameters(const std::string& FileName);
  void Copy(clsAgesAndLengths& x);
  // The maturity and capture dialog: 0 cancelled, 2 altered, 3 not changed.
  short Show();
  bool AllPropertiesEntered();
  void SetNothingEntered();
  void GenerateNewValues();

  // The age in years, or a failure code: -1 nothing chosen, -2 the length is not below
  // Linfinity, -3 the growth component is incomplete, -4 no growth component is linked.
  double AgeAtMaturity();
  double AgeAtCapture();

 private:
  clsVonBertalanffy& Growth();
  double AgeAt(long choice, clsDualval& age, clsDualval& length);
  void SetChoice(long& slot, long choice);

  std::string name_;
  std::shared_ptr<clsDualval> lm_;
  std::shared_ptr<clsDualval> tm_;
  std::shared_ptr<clsDualval> lc_;
  std::shared_ptr<clsDualval> tc_;
  long maturityAgeOrLength_ = alEnterAge;
  long captureAgeOrLength_ = alEnterAge;
  std::shared_ptr<clsVonBertalanffy> vonBert_;
  bool vonBertLinked_ = false;
};
