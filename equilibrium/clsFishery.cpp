/*
 * Holds a fishery's species and description, each with an entered flag, and refuses empty texts
 * and double quotes. It reads and writes them as a parameter block without trapping errors.
 */
#include "equilibrium/clsFishery.h"

#include "errors/RaisedError.h"
#include "parameters/PairArray.h"
#include "parameters/clsRWParameters.h"
#include "parameters/modUsefulFunctions.h"

namespace {

// Example: Species("") raises error 100 with "Species name cannot be empty".
void CheckText(const std::string& value, const char* what) {
  if (value.empty()) throw RaisedError(100, std::string(what) + " name cannot be empty");
  if (value.find('"') != std::string::npos) {
    throw RaisedError(100, std::string(what) + " cannot contain a double quote");
  }
}

}  // namespace

clsFishery::clsFishery() {
  SetNothingEntered();
  name_ = "clsFishery";
}

void clsFishery::Species(const std::string& value) {
  CheckText(value, "Species");
  species_ = value;
  speciesEntered_ = true;
}

void clsFishery::Description(const std::string& value) {
  CheckText(value, "Description");
  description_ = value;
  descriptionEntered_ = true;
}

// Entered flags are not cleared first, so values the block lacks stay as they were. Unknown keys
// are skipped, and a refused value throws out of the loop, leaving later rows unread.
void clsFishery::ReadParameters(const std::string& FileName) {
  const PairArray pairs = clsRWParameters().ReadParameters(name_, 2L, FileName);
  for (int row = 1; row <= pairs.LastRow(); ++row) {
    if (modUsefulFunctions::IsNoValueSaved(pairs.Val(row))) continue;
    if (IsText(pairs.Key(row), "Species")) {
      Species(ValueToText(pairs.Val(row)));
    } else if (IsText(pairs.Key(row), "Description")) {
      Description(ValueToText(pairs.Val(row)));
    }
  }
}

bool clsFishery::WriteParameters(const std::string& FileName) {
  using modUsefulFunctions::ValueOrNoValueSaved;
  // Rows are Name, Species and Description; an unentered text goes out as No value saved.
  PairArray rows(3);
  rows.Set(1, "Name", name_);
  rows.Set(2, "Species", ValueOrNoValueSaved(species_, speciesEntered_));
  rows.Set(3, "Description", ValueOrNoValueSaved(description_, descriptionEntered_));
  return clsRWParameters().WriteParameters(rows, FileName);
}

void clsFishery::Copy(clsFishery& x) {
  x.Name(name_);
  // Only entered texts are copied, through x's checking setters.
  if (speciesEntered_) x.Species(species_);
  if (descriptionEntered_) x.Description(description_);
}

void clsFishery::SetNothingEntered() {
  speciesEntered_ = false;
  descriptionEntered_ = false;
}
