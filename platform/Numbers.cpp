#include "platform/Numbers.h"

#include <QLocale>
#include <QString>
#include <cmath>

namespace platform {

namespace {

// The user's format with group separators refused: "1.250" must never become 1250.
QLocale StrictLocale(QLocale locale) {
  locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
  return locale;
}

}  // namespace

std::optional<double> ParseUserNumber(const std::string& text) {
  const QString trimmed = QString::fromStdString(text).trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  bool ok = false;
  double value = StrictLocale(QLocale()).toDouble(trimmed, &ok);
  // The C format reads a period as the decimal point in every locale, a comma never.
  if (!ok) value = StrictLocale(QLocale::c()).toDouble(trimmed, &ok);
  // "nan" and "inf" convert, but no entry of the program means them.
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string FormatUserNumber(double value, int digits) {
  return StrictLocale(QLocale()).toString(value, 'g', digits).toStdString();
}

}  // namespace platform
