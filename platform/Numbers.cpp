#include "platform/Numbers.h"

#include <QLocale>
#include <QString>
#include <cmath>

namespace platform {

std::optional<double> ParseUserNumber(const std::string& text) {
  const QString trimmed = QString::fromStdString(text).trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  bool ok = false;
  double value = QLocale::system().toDouble(trimmed, &ok);
  if (!ok) value = QLocale::c().toDouble(trimmed, &ok);
  // "nan" and "inf" convert, but no entry of the program means them.
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string FormatUserNumber(double value, int digits) {
  QLocale locale = QLocale::system();
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(value, 'g', digits).toStdString();
}

}  // namespace platform
