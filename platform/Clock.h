#pragma once
#include <optional>
#include <string>

namespace platform {

struct LocalDateTime {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0;
  double second = 0;  // with its fraction
};

LocalDateTime Now();
// Seconds since local midnight, with the fraction.
double SecondsSinceMidnight();
// The date in the user's short date format and the time as hours, minutes, seconds.
std::string ShortDate(const LocalDateTime& when);
std::string TimeOfDay(const LocalDateTime& when);
// Days from 1970-01-01 to the date; differences count midnights.
long DayNumber(int year, int month, int day);

// Test seam: a fixed clock, or the real one again with nullopt.
void SetClockForTesting(std::optional<LocalDateTime> fixed);

}  // namespace platform
