#pragma once

class clsAgesAndLengths;
class clsNaturalMortality;
class clsSRR;

namespace engine {

struct ModelComponents;

// Draws one simulation's values, component by component in the model's order, on the one random
// stream and the calling thread. Lengths at capture and maturity entered as lengths must stay at
// or below PercentLinfinity percent of Linfinity; after 1001 rejected draws in a row the user is
// asked whether to go on. False when the user gives up; MaximumAge is then left alone.
bool GenerateNewValues(const ModelComponents& components, short PercentLinfinity, long& MaximumAge);

// Whether a run of several simulations can give different results.
bool UsesRandomness(const ModelComponents& components);

// The oldest age class: where survival at M falls to 0.001, and beyond the maturity and capture
// ages (MaxAgeChanged is then set). 2 while natural mortality is incomplete.
long MaxAge(clsNaturalMortality& objMortality, clsAgesAndLengths& agesAndLengths,
            bool* MaxAgeChanged = nullptr);

// A diagnostic that rounds the steepness relationship's values and keeps nothing.
void PrintUncertainValues(clsSRR& srr);

}  // namespace engine
