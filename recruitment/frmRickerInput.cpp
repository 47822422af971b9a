#include "recruitment/clsRicker.h"

// The entry dialog is not built yet: Show stores nothing and reports a cancel.
short clsRicker::Show() { return 0; }
