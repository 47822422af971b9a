#include "platform/Numbers.h"

#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <cmath>

namespace platform {

namespace {

// The user's format with group separators refused: "1.250" must never become 1250.
QLocale StrictLocale(QLocale locale) {
  locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
  return locale;
}

// "1.000", "12.500": digits grouped in threes by periods, which a reader with a decimal comma
// takes for thousands and the C format for decimals.
bool LooksGroupedByPeriods(const QString& text) {
  static const QRegularExpression grouped(QStringLiteral("^[+-]?[1-9][0-9]{0,2}(\\.[0-9]{3})+$"));
  return grouped.match(text).hasMatch();
}

bool UserDecimalIsComma() { return QLocale().decimalPoint() == QStringLiteral(","); }

}  // namespace

bool IsAmbiguousNumberText(const std::string& text) {
  return UserDecimalIsComma() && LooksGroupedByPeriods(QString::fromStdString(text).trimmed());
}

// GCC 12 inlines std::string's operator+ below at -O2 and above and then warns -Wrestrict of an
// overlap that cannot happen (its bug 105329): a false positive, silenced for this function only.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
std::string AmbiguousNumberHint(const std::string& text) {
  if (!IsAmbiguousNumberText(text)) return {};
  return "\"" + QString::fromStdString(text).trimmed().toStdString() +
         "\" could mean a whole number with a thousands separator or a decimal number. Type "
         "decimals with a comma (" +
         FormatUserNumber(1.5) + ") and thousands without a separator.";
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

std::optional<double> ParseUserNumber(const std::string& text) {
  const QString trimmed = QString::fromStdString(text).trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  bool ok = false;
  double value = StrictLocale(QLocale()).toDouble(trimmed, &ok);
  // The C format reads a period as the decimal point in every locale, a comma never; but not
  // where the period reads as a thousands separator to a user of the decimal comma.
  if (!ok) {
    if (UserDecimalIsComma() && LooksGroupedByPeriods(trimmed)) return std::nullopt;
    value = StrictLocale(QLocale::c()).toDouble(trimmed, &ok);
  }
  // "nan" and "inf" convert, but no entry of the program means them.
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string FormatUserNumber(double value, int digits) {
  return StrictLocale(QLocale()).toString(value, 'g', digits).toStdString();
}

}  // namespace platform
