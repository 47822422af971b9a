#pragma once
#include <string>

class QWidget;

namespace valuecontrol::modUsefulFunctions {

// The shared input-error box, with each of its steps trapped: a step that fails is logged and the
// remaining steps still run.
void RudeMessage(QWidget* textBox, const std::string& message);

}  // namespace valuecontrol::modUsefulFunctions
