#include "recruitment/clsBevHoltSteepness.h"

// The parameter dialog is not built yet: Show stores nothing and reports a cancel.
short clsBevHoltSteepness::Show() { return 0; }
