#pragma once

class QRect;
class QWidget;
class ctrDualval;

namespace valuecontrol {

// An exact-or-uncertain entry control placed on a dialog, named for tests and handlers.
ctrDualval* EntryControl(QWidget* parent, const char* name, const QRect& place);

}  // namespace valuecontrol
