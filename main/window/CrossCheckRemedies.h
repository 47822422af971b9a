#pragma once
#include <string>

class clsSimpleModel;

namespace crosscheck {

// Whether a remedy caption names a parameter dialog; the design captions name none.
bool OpensADialog(const std::string& caption);
// Opens the model's parameter dialog that the caption names: 0 cancelled, 2 altered, 3 not
// changed; -1 when the caption names none.
short ShowRemedy(const std::string& caption, clsSimpleModel& model);

}  // namespace crosscheck
