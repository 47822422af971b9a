#pragma once
#include <string>

namespace drivers {

inline constexpr const char* kSSBRefPtEnterStatus =
    "Enter parameters for the Transient SSB reference point";
inline constexpr const char* kSSBRefPtCancelledStatus = "Transient SSB reference point cancelled";
inline constexpr const char* kSSBRefPtCompletedStatus = "Transient SSB reference point completed";
inline constexpr const char* kSSBRefPtUnableStatus =
    "Unable to complete Transient SSB reference point";
inline constexpr const char* kSSBRefPtNoConvergence =
    "ZBrent could not converge successfully.  No estimate possible ";
inline constexpr const char* kSSBRefPtNoConvergenceTitle =
    "Error completing Transient SSB Reference Point";
inline constexpr const char* kSSBRefPtNoEstimate = "No estimate of F was obtained. ";

// Why the search found no F, after kSSBRefPtNoEstimate.
inline constexpr const char* kSSBRefPtUnevaluated =
    "The stocks could not be evaluated in any simulation; the error log has the first error.";
// No equilibrium F gives an SSB of Y times its unexploited level.
std::string SSBRefPtNoEquilibriumText(double Y);
// No F up to `F` reaches a probability above X in N years.
std::string SSBRefPtNotReachedText(double F, double X, double Y, long N);

// F rounded half up to three decimals in the user's number format, no trailing zeros and a "0"
// before the decimal separator below 1: 0.24681 is "0.247" (German "0,247"), 2 is "2".
std::string SSBRefPtFText(double F);

// The sentence that answers the search: F as above, X and Y as the user's number format writes
// them, N in whole digits ("1 year", "20 years").
std::string SSBRefPtResultText(double F, double X, double Y, long N);

// "<n> simulations were used in this analysis."
std::string SSBRefPtSimulationsText(long n);

}  // namespace drivers
