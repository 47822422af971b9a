#include "main/drivers/ProgressSteps.h"
#include "main/drivers/clsDrivers.h"

// Moves the main window's own progress one step on.
void clsDrivers::IncrementProgress() { OwnSteps().Increment(); }
