#include "valuecontrol/modUsefulFunctions.h"

#include <QWidget>

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "parameters/modUsefulFunctionsWidgets.h"

namespace valuecontrol::modUsefulFunctions {

namespace {
const errors::TrapSite kSite{"FUNCTION", "RudeMessage", "modUsefulFunctions", "Dualval.ocx"};

QWidget& Box(QWidget* textBox) {
  if (textBox == nullptr) throw RaisedError(91, "Object variable or With block variable not set");
  return *textBox;
}
}  // namespace

void RudeMessage(QWidget* textBox, const std::string& message) {
  // Without a text box the shared routine shows the box only; the focus steps follow here, each
  // trapped on its own.
  errors::RunTrapped(kSite, [&] {
    ::modUsefulFunctions::RudeMessage(nullptr,
                                      ::modUsefulFunctions::WithNumberHint(textBox, message));
  });
  errors::RunTrapped(kSite, [&] { Box(textBox).setFocus(Qt::OtherFocusReason); });
  errors::RunTrapped(kSite, [&] { ::modUsefulFunctions::HighlightText(&Box(textBox)); });
}

}  // namespace valuecontrol::modUsefulFunctions
