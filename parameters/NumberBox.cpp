/*
 * Lets a line edit show a rounded number yet return the exact stored value until its text changes.
 * ShowNumber records the text and value as properties, and NumberIn chooses between them and the
 * typed text.
 */
#include "parameters/NumberBox.h"

#include <QLineEdit>
#include <QVariant>

#include "platform/Numbers.h"

namespace numberbox {
namespace {

constexpr char kShownText[] = "orvantaShownText";
constexpr char kShownValue[] = "orvantaShownValue";

}  // namespace

void ShowNumber(QLineEdit* box, double value, int digits) {
  const QString text = QString::fromStdString(platform::FormatUserNumber(value, digits));
  box->setText(text);
  box->setProperty(kShownText, text);
  box->setProperty(kShownValue, value);
}

bool Untouched(const QLineEdit* box) {
  const QVariant shown = box->property(kShownText);
  // A box never given a number by ShowNumber has no stored text and counts as touched.
  return shown.isValid() && shown.toString() == box->text();
}

std::optional<double> NumberIn(const QLineEdit* box) {
  if (Untouched(box)) return box->property(kShownValue).toDouble();
  return platform::ParseUserNumber(box->text().toStdString());
}

}  // namespace numberbox
