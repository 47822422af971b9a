#pragma once
#include <string>

#include "recruitment/SRRSupport.h"
#include "recruitment/clsGenericSRR.h"

class clsDualval;

namespace srr {

// The entry mode of the relationships that take SSB0 or R0 (steepness, maximum, constant): which
// of the two the user enters, and what follows for the other.
class EntryMode {
 public:
  // Stored without a check; marks the mode entered.
  void Set(SSB0orR0Type mode) {
    mode_ = mode;
    entered_ = true;
  }
  SSB0orR0Type Get() const { return mode_; }
  bool Entered() const { return entered_; }

  // Whether the value the mode names is complete; false without a usable mode.
  bool Complete(const clsDualval& r0, const clsDualval& ssb0) const;
  // Draws the value the mode names. Error 100 when no mode is entered or none is chosen.
  void Draw(clsDualval& r0, clsDualval& ssb0) const;
  // Whether Draw can give the value the mode names other than its mean.
  bool Draws(const clsDualval& r0, const clsDualval& ssb0) const;
  // Derives the value not entered from the unfished pair; errors are logged at `place`. False
  // whenever nothing could be derived, so that an older value never passes as a fresh one.
  bool Derive(clsDualval& r0, clsDualval& ssb0, double Rarb, double SSBarb,
              const Place& place) const;

  // The relationship's own block: ("Name", name), ("SSB0orR0", the mode).
  void Write(const std::string& name, const std::string& FileName) const;
  // A mode outside 0..2 counts as not entered; the refusal is raised to the caller.
  void Read(const std::string& name, const std::string& FileName);
  void CopyTo(EntryMode& x) const {
    if (entered_) x.Set(mode_);
  }

  // The dialog side of Show. The mode the dialog opens with.
  SSB0orR0Type Shown() const { return entered_ ? mode_ : srEnterSSB0; }
  // R0 to millions and SSB0 rounded, both to 8 significant digits, before the dialog; each step
  // logged at `place` when it fails.
  static void ToDialogUnits(clsDualval& r0, clsDualval& ssb0, const Place& place);
  // R0 back to recruits, whatever the dialog's outcome.
  static void FromDialogUnits(clsDualval& r0, const Place& place);
  // Whether the accepted dialog differs in the mode or in the value of its mode (R0 in millions).
  bool Differs(SSB0orR0Type dialogMode, const clsDualval& r0, const clsDualval& dialogR0,
               const clsDualval& ssb0, const clsDualval& dialogSSB0) const;
  // Takes the dialog's mode and the value of that mode; the other value stays.
  void Take(SSB0orR0Type dialogMode, clsDualval& r0, const clsDualval& dialogR0, clsDualval& ssb0,
            const clsDualval& dialogSSB0);

 private:
  SSB0orR0Type mode_ = srEnterSSB0;
  bool entered_ = false;
};

}  // namespace srr
