/*
 * Fills the tables shown for a run's recorded parameters. Both tables share a fixed block of eight
 * descriptive rows: mortality method, time steps, seasons, recruitment type and seed. The full
 * table adds one row per simulation with a column for each parameter. Each table step runs
 * trapped, so a failing cell is logged and the rest still fill. Values come from the record's
 * getters as optionals and are printed with the decimals of a zero pattern, or as "N/A" when
 * absent.
 */
#include <algorithm>
#include <functional>

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "parameters/clsArrayOutput.h"
#include "platform/Numbers.h"
#include "recruitment/SRRKinds.h"
#include "results/Kestova.h"
#include "results/NumberText.h"
#include "results/clsSimulationParameters.h"

namespace {

constexpr const char* kOwner = "clsSimulationParameters";
constexpr short kFixedRows = 8;

// Every trap in this file is logged as a FUNCTION of clsSimulationParameters under the given
// procedure name.
errors::TrapSite Site(const char* procedure) {
  return {"FUNCTION", procedure, kOwner, kestova::kDeliverable};
}

// A value in a pattern of zeros such as "0.000": that many decimals, the user's decimal sign.
// Written without the C library, whose number format follows the user's locale.
std::string OutputValue(const std::optional<double>& value, const std::string& pattern) {
  // Stays "N/A" when the value is absent or when formatting fails inside the trap.
  std::string text = "N/A";
  errors::RunTrapped(Site("OutputValue"), [&] {
    if (!value) return;
    const auto point = pattern.find('.');
    // The decimals are the characters after the point: "0.000" gives 3, and "0" gives 0.
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
    text = numbertext::Fixed(*value, decimals, numbertext::NumberLocale::User());
  });
  return text;
}

std::string strNaturalMortality(long type) {
  switch (type) {
    case 0:
      return "Neither chosen";
    case 1:
      return "Mortality entered directly";
    case 2:
      return "Pauly's equation";
    default:
      return "Invalid type";
  }
}

std::string strSRR(long type) {
  if (type == srrNone) return "None chosen";
  const srr::Kind* kind = srr::KindOf(type);
  return kind ? kind->title : "Invalid stock recruit type";
}

std::string strTimeSteps(const std::optional<long>& NumDelts) {
  if (!NumDelts) return "Not saved";
  switch (*NumDelts) {
    case 365:
      return "Daily";
    case 52:
      return "Weekly";
    case 12:
      return "Monthly";
    case 4:
      return "Quarterly";
    case 1:
      return "Yearly";
    default:
      // Other counts above 1 are accepted but have no name; counts of 0 or below are reported as
      // erroneous.
      return *NumDelts > 1 ? "Arbitrary number" : "Erroneous type";
  }
}

std::string strSeasons(const std::optional<long>& NumDelts, const std::optional<long>& step) {
  static const char* const kQuarters[] = {"Jan-Mar", "Apr-Jun", "Jul-Sep", "Oct-Dec"};
  static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
  if (!NumDelts || !step) return "Not saved";
  // Steps count from 1: with 4 steps, step 2 gives "Apr-Jun" and step 5 gives "Invalid season".
  if (*step < 1 || *step > *NumDelts) return "Invalid season";
  if (*NumDelts == 1) return "Entire year";
  if (*NumDelts == 4) return kQuarters[*step - 1];
  if (*NumDelts == 12) return kMonths[*step - 1];
  // Any other number of steps shows the bare step number, so step 3 of 6 reads "3".
  return std::to_string(*step);
}

// A column filled per simulation: its heading, how to read simulation s from the record as an
// optional, and the zero pattern that sets its decimals.
struct Column {
  const char* heading;
  std::function<std::optional<double>(clsSimulationParameters&, long)> value;
  const char* pattern;
};

template <typename Getter>
Column Of(const char* heading, Getter getter, const char* pattern) {
  return {heading,
          [getter](clsSimulationParameters& record, long s) -> std::optional<double> {
            // Calls the member getter for simulation s and converts any value present to double,
            // so integer parameters such as Maximum Age fit the same column type.
            const auto value = (record.*getter)(s);
            if (!value) return std::nullopt;
            return static_cast<double>(*value);
          },
          pattern};
}

const std::vector<Column>& ParameterColumns() {
  using R = clsSimulationParameters;
  // Built once; the order here is the column order, starting at table column 4.
  static const std::vector<Column> columns = {
      Of("LW Alpha", &R::LWAlpha, "0.00000"),
      Of("LW Beta", &R::LWBeta, "0.00"),
      Of("Linfinity", &R::VBLinfinity, "0.00"),
      Of("K        ", &R::VBK, "0.000"),
      Of("T0       ", &R::VBT0, "0.000"),
      Of("L Capture", &R::Lc, "0.00"),
      Of("Age Capture", &R::Tc, "0.000"),
      Of("L Maturity", &R::Lm, "0.00"),
      Of("Age Maturity", &R::Tm, "0.000"),
      Of("Pauly Temperature", &R::PaulyTemperature, "0.00"),
      Of("Natural M", &R::NaturalMortality, "0.0000"),
      Of("SRR Alpha", &R::SRRAlpha, "0.000"),
      Of("SRR Beta       ", &R::SRRBeta, "0.00000000"),
      Of("SRR Steepness", &R::SRRSteepness, "0.000"),
      Of("SRR Maximum", &R::SRRMaximum, "0.000"),
      Of("Maximum Age", &R::MaxAge, "0"),
  };
  return columns;
}

}  // namespace

void clsSimulationParameters::FillFixedBlock(clsArrayOutput& table, const char* procedure) {
  // Each row's text is built only when its row is filled, so a failing description is caught by
  // that row's own trap.
  const std::pair<const char*, std::function<std::string()>> rows[kFixedRows] = {
      {"Mortality type", [&] { return strNaturalMortality(naturalMortalityType_); }},
      {"Time steps", [&] { return strTimeSteps(numDelts_); }},
      {"Start spawning season", [&] { return strSeasons(numDelts_, startSpawn_); }},
      {"End spawning season", [&] { return strSeasons(numDelts_, endSpawn_); }},
      {"Start fishing season", [&] { return strSeasons(numDelts_, startFishing_); }},
      {"End fishing season", [&] { return strSeasons(numDelts_, endFishing_); }},
      {"Stock recruitment type", [&] { return strSRR(srrType_); }},
      {"Random seed",
       [&] { return seed_ ? platform::FormatUserNumber(*seed_, 7) : std::string("Not saved"); }},
  };
  // Rows 1 to 8 hold the label in column 1 and its text in column 2; in the full table these rows
  // also hold simulations 1 to 8.
  for (long row = 1; row <= kFixedRows; ++row) {
    errors::RunTrapped(Site(procedure), [&] {
      table.Data(row, 1, rows[row - 1].first);
      table.Data(row, 2, rows[row - 1].second());
    });
  }
}

bool clsSimulationParameters::FillTableParameters(clsArrayOutput& table) {
  constexpr const char* kProcedure = "ShowTableParameters";
  // Without the count, error 100 is logged through the trap and nothing is filled, so
  // ShowTableParameters returns 0 without showing anything.
  if (!numSimulationsEntered_) {
    errors::RunTrapped(Site(kProcedure), [] {
      throw RaisedError(100, "Number of simulations has not been entered");
    });
    return false;
  }
  const auto& columns = ParameterColumns();
  const auto trapped = [&](auto&& step) { errors::RunTrapped(Site(kProcedure), step); };
  trapped([&] { table.Caption("Input parameters"); });
  // Three fixed columns (label, value and run number) plus one per parameter: 3 + 16 = 19.
  trapped([&] { table.Cols(static_cast<short>(3 + columns.size())); });
  // Enough rows for both the simulations and the eight fixed rows: 3 simulations still give 8
  // rows, and 20 give 20.
  trapped([&] { table.Rows(std::max<long>(numSimulations_, kFixedRows)); });
  trapped([&] { table.FixedCols(0); });
  trapped([&] {
    table.Headings(1, "Fixed parameters");
    table.Headings(2, "Values of fixed parameters");
    table.Headings(3, "Simulation run");
    for (std::size_t k = 0; k < columns.size(); ++k) {
      table.Headings(static_cast<short>(4 + k), columns[k].heading);
    }
  });
  trapped([&] {
    table.ColWidth(1, 25);
    table.ColWidth(2, 25);
    table.ColAlignment(1, aoAlignLeft);
    table.ColAlignment(2, aoAlignLeft);
    table.ColAlignment(3, aoAlignCentre);
  });
  FillFixedBlock(table, kProcedure);
  for (long s = 1; s <= numSimulations_; ++s) {
    trapped([&] { table.Data(s, 3, std::to_string(s)); });
    for (std::size_t k = 0; k < columns.size(); ++k) {
      trapped([&] {
        table.Data(s, static_cast<long>(4 + k),
                   OutputValue(columns[k].value(*this, s), columns[k].pattern));
      });
    }
  }
  // A parameter that does not apply to the chosen methods reads "N/A" throughout: hide it.
  for (long s = 1; s <= numSimulations_; ++s) {
    for (std::size_t k = 0; k < columns.size(); ++k) {
      const auto col = static_cast<short>(4 + k);
      trapped([&] {
        // Reads back the cell just written; width 0 hides column col as soon as any simulation's
        // cell there reads N/A.
        if (table.Data(s, col) == "N/A") table.ColWidth(col, 0);
      });
    }
  }
  return true;
}

short clsSimulationParameters::ShowTableParameters() {
  clsArrayOutput table;
  if (!FillTableParameters(table)) return 0;
  short result = 0;
  // Returns the table window's result, or 0 if showing fails inside the trap.
  errors::RunTrapped(Site("ShowTableParameters"), [&] { result = table.ShowResults(); });
  return result;
}

void clsSimulationParameters::FillTableFixed(clsArrayOutput& table) {
  constexpr const char* kProcedure = "ShowTableFixed";
  errors::RunTrapped(Site(kProcedure), [&] {
    table.Caption("Parameters with no uncertainty");
    table.Cols(2);
    // Holds only the eight fixed rows, with wider columns since no columns per simulation follow.
    table.Rows(kFixedRows);
    table.FixedCols(0);
    table.ColWidth(1, 40);
    table.ColWidth(2, 40);
    table.Headings(1, "Fixed parameters");
    table.Headings(2, "Values of fixed parameters");
  });
  FillFixedBlock(table, kProcedure);
}

short clsSimulationParameters::ShowTableFixed() {
  clsArrayOutput table;
  FillTableFixed(table);
  short result = 0;
  errors::RunTrapped(Site("ShowTableFixed"), [&] { result = table.ShowResults(); });
  return result;
}
