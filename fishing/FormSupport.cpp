/*
 * Reads numbers typed into Qt line edits by the platform's user number format. It also builds the
 * named, positioned text boxes and labels that the fishing dialogs lay out, and the number text
 * those dialogs show.
 */
#include "fishing/FormSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <limits>

#include "parameters/DialogSupport.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/Numbers.h"

namespace fishing {

std::string BoxText(const QLineEdit* box) { return box->text().toStdString(); }

std::optional<double> BoxNumber(const QLineEdit* box) {
  return platform::ParseUserNumber(BoxText(box));
}

std::optional<long> BoxWholeNumber(const QLineEdit* box) {
  const std::optional<double> number = BoxNumber(box);
  if (!number) return std::nullopt;
  // nearbyint uses the current rounding mode, which by default rounds halves to even: 2.5 gives 2
  // and 3.5 gives 4. A NaN fails both comparisons below and yields none.
  const double rounded = std::nearbyint(*number);
  if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
        rounded <= std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<long>(rounded);
}

QLineEdit* TextBox(QWidget* parent, const char* name, int left, int top, int width, int height) {
  // With a parent given, the parent owns the box through Qt's object tree.
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(dialogs::TwipRect(left, top, width, height));
  modUsefulFunctions::HighlightOnFocus(box);
  return box;
}

void Caption(QWidget* parent, const char* name, const char* text, int left, int top, int width,
             int height) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(dialogs::TwipRect(left, top, width, height));
}

std::string NumberText(double value) { return platform::FormatUserNumber(value, 15); }

}  // namespace fishing
