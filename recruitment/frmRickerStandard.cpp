#include "recruitment/clsRickerStandard.h"

// The parameter dialog is not built yet: Show stores nothing and reports a cancel.
short clsRickerStandard::Show() { return 0; }
