#pragma once
#include <string>

// The species and a free description of the fishery that the parameters describe. Nothing here
// traps errors: every error reaches the caller.
class clsFishery {
 public:
  clsFishery();

  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }

  // Error 100 for an empty text, and for one holding a double quote, which the parameter file
  // cannot carry. The description may span lines (CR LF).
  void Species(const std::string& value);
  const std::string& Species() const { return species_; }
  void Description(const std::string& value);
  const std::string& Description() const { return description_; }

  // Keeps what the block does not supply; a refused value ends the reading there.
  void ReadParameters(const std::string& FileName);
  // False when the block was not written whole.
  bool WriteParameters(const std::string& FileName);
  void Copy(clsFishery& x);
  // The fishery dialog: 0 cancelled, 2 altered, 3 not changed.
  short Show();
  bool AllPropertiesEntered() const { return speciesEntered_ && descriptionEntered_; }
  void SetNothingEntered();

 private:
  std::string name_;
  std::string species_;
  std::string description_;
  bool speciesEntered_ = false;
  bool descriptionEntered_ = false;
};
