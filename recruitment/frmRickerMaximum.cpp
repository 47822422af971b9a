#include "recruitment/clsRickerMaximum.h"

// The parameter dialog is not built yet: Show stores nothing and reports a cancel.
short clsRickerMaximum::Show() { return 0; }
