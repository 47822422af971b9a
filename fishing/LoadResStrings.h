#pragma once
#include <functional>
#include <optional>
#include <string>

class QObject;
class QString;
class QWidget;

namespace fishing {

// A deliverable's string table: the text of a number, none when it holds no such number.
using StringTable = std::function<std::optional<std::string>(long)>;

// Replaces the visible texts of a loaded form by texts of the string table, by the numbers the
// designer stored in the items: the form's and controls' tags, menu captions and tool tips.
// A number without a text, a text that is no number or a missing property leaves the item as
// it is; nothing is ever reported.
void LoadResStrings(QWidget& frm, const StringTable& table);
// With Tolvane's own table.
void LoadResStrings(QWidget& frm);

// The number the designer stored in an item for the texts above.
void SetTag(QObject& item, const QString& tag);
QString Tag(const QObject& item);

}  // namespace fishing
