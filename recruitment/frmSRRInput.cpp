#include "recruitment/clsSRR.h"

// The type dialog is not built yet: Show stores nothing and reports a cancel.
short clsSRR::Show() { return 0; }
