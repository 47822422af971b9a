/*
 * Creates one exact-or-uncertain entry control under `parent`, with its object name and geometry
 * set from the arguments.
 */
#include "valuecontrol/EntryControl.h"

#include <QRect>

#include "valuecontrol/ctrDualval.h"

namespace valuecontrol {

ctrDualval* EntryControl(QWidget* parent, const char* name, const QRect& place) {
  auto* control = new ctrDualval(parent);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(place);
  return control;
}

}  // namespace valuecontrol
