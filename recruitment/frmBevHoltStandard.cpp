#include "recruitment/clsBevHoltStandard.h"

// The parameter dialog is not built yet: Show stores nothing and reports a cancel.
short clsBevHoltStandard::Show() { return 0; }
