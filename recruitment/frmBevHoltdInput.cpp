#include "recruitment/clsBevHoltd.h"

// The entry dialog is not built yet: Show stores nothing and reports a cancel.
short clsBevHoltd::Show() { return 0; }
