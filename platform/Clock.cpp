/*
 * Gives the local date and time with fractional seconds, or the value fixed through
 * SetClockForTesting, and the values derived from it.
 */
#include "platform/Clock.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <cmath>

namespace platform {
namespace {
std::optional<LocalDateTime>& Fixed() {
  static std::optional<LocalDateTime> fixed;
  return fixed;
}
}  // namespace

LocalDateTime Now() {
  if (Fixed()) return *Fixed();
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  // Milliseconds become the fraction of the second: 250 ms adds 0.25.
  return LocalDateTime{date.year(), date.month(),  date.day(),
                       time.hour(), time.minute(), time.second() + time.msec() / 1000.0};
}

double SecondsSinceMidnight() {
  const LocalDateTime now = Now();
  // 10:00:00.5 gives 36000 + 0.5 = 36000.5.
  return now.hour * 3600.0 + now.minute * 60.0 + now.second;
}

std::string ShortDate(const LocalDateTime& when) {
  return QLocale::system()
      .toString(QDate(when.year, when.month, when.day), QLocale::ShortFormat)
      .toStdString();
}

std::string TimeOfDay(const LocalDateTime& when) {
  // The fraction is dropped, so 59.9 seconds shows as 59.
  const QTime time(when.hour, when.minute, static_cast<int>(std::floor(when.second)));
  return time.toString(QStringLiteral("HH:mm:ss")).toStdString();
}

long DayNumber(int year, int month, int day) {
  // Dates before 1970-01-01 give negative numbers.
  return static_cast<long>(QDate(1970, 1, 1).daysTo(QDate(year, month, day)));
}

void SetClockForTesting(std::optional<LocalDateTime> fixed) { Fixed() = fixed; }

}  // namespace platform
