#pragma once
#include <optional>

class QLineEdit;

namespace numberbox {

// Shows a stored number in a box. Its text has fewer digits than the number; while the text stays
// as shown, the box stands for the stored number bit for bit.
void ShowNumber(QLineEdit* box, double value, int digits = 15);

// The number a box stands for: the stored number while its text is as shown, else the typed
// number (none when the text is not one).
std::optional<double> NumberIn(const QLineEdit* box);

// Whether the box still shows the number put there.
bool Untouched(const QLineEdit* box);

}  // namespace numberbox
