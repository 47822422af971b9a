#include "valuecontrol/modUsefulFunctions.h"

#include <QWidget>

#include "errors/RaisedError.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "valuecontrol/Trapped.h"

namespace valuecontrol::modUsefulFunctions {

namespace {
const std::string kSuffix = " in FUNCTION RudeMessage of modUsefulFunctions (Dualval.ocx)";

QWidget& Box(QWidget* textBox) {
  if (textBox == nullptr) throw RaisedError(91, "Object variable or With block variable not set");
  return *textBox;
}
}  // namespace

void RudeMessage(QWidget* textBox, const std::string& message) {
  // Without a text box the shared routine shows the box only; the focus steps follow here, each
  // trapped on its own.
  Trapped(kSuffix, [&] { ::modUsefulFunctions::RudeMessage(nullptr, message); });
  Trapped(kSuffix, [&] { Box(textBox).setFocus(Qt::OtherFocusReason); });
  Trapped(kSuffix, [&] { ::modUsefulFunctions::HighlightText(&Box(textBox)); });
}

}  // namespace valuecontrol::modUsefulFunctions
