#include "recruitment/clsConstant.h"

// The entry dialog is not built yet: Show stores nothing and reports a cancel.
short clsConstant::Show() { return 0; }
