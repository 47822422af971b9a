#include "recruitment/clsConstantStandard.h"

// The parameter dialog is not built yet: Show stores nothing and reports a cancel.
short clsConstantStandard::Show() { return 0; }
