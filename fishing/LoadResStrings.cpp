/*
 * Replaces the texts of a form and of every widget below it with entries of a string table, chosen
 * by numbers stored in the items. A Loader picks, by each widget's exact class name, where the
 * number sits: tag, action text, tab data, tool tip or header data. It then hands the number to
 * Step, which looks it up and sets the text. Numbers are rounded and must fit 16 bits, and a
 * failure at any point leaves the item unchanged.
 */
#include "fishing/LoadResStrings.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <cmath>

#include "fishing/FishingForms.h"
#include "fishing/FishingStrings.h"
#include "platform/Numbers.h"

namespace fishing {

namespace {

constexpr const char* kTagProperty = "Tag";

std::optional<long> SixteenBit(double number) {
  const double rounded = std::nearbyint(number);
  // Out-of-range values and NaN both fail this test: 40000 and -32769 give none, and 12.5 rounds
  // to 12.
  if (!(rounded >= -32768 && rounded <= 32767)) return std::nullopt;
  return static_cast<long>(rounded);
}

// The whole text must be the number.
std::optional<long> Strict(const QString& text) {
  const std::optional<double> number = platform::ParseUserNumber(text.toStdString());
  return number ? SixteenBit(*number) : std::nullopt;
}

// The number the text begins with; 0 when it begins with none.
std::optional<long> Leading(const QString& text) {
  // Text that starts with no number becomes 0, which Other treats as no number.
  return SixteenBit(LeadingNumber(text.toStdString()).value_or(0));
}

class Loader {
 public:
  explicit Loader(const StringTable& table) : table_(table) {}

  // Sets the item from the text of the number; a step that fails changes nothing.
  template <typename Set>
  void Step(std::optional<long> number, Set&& set) const {
    if (!number) return;
    std::optional<std::string> text;
    try {
      text = table_(*number);
    } catch (...) {
      return;
    }
    if (text) set(QString::fromStdString(*text));
  }

  void Actions(const QList<QAction*>& actions) const {
    for (QAction* action : actions) {
      Step(Strict(action->text()), [&](const QString& t) { action->setText(t); });
    }
  }

  void Control(QWidget& control) const {
    // className names the most derived class, so a subclass of any type below falls through to
    // Other.
    const QByteArray type = control.metaObject()->className();
    if (type == "QLabel") {
      auto& label = static_cast<QLabel&>(control);
      Step(Strict(Tag(label)), [&](const QString& t) { label.setText(t); });
    } else if (type == "QMenuBar" || type == "QMenu") {
      Actions(control.actions());
    } else if (type == "QTabBar") {
      auto& tabs = static_cast<QTabBar&>(control);
      for (int i = 0; i < tabs.count(); ++i) {
        Step(Strict(tabs.tabData(i).toString()), [&](const QString& t) { tabs.setTabText(i, t); });
        Step(Strict(tabs.tabToolTip(i)), [&](const QString& t) { tabs.setTabToolTip(i, t); });
      }
    } else if (type == "QToolBar") {
      for (QAction* button : control.actions()) {
        Step(Strict(button->toolTip()), [&](const QString& t) { button->setToolTip(t); });
      }
    } else if (type == "QTreeWidget") {
      QTreeWidgetItem* headers = static_cast<QTreeWidget&>(control).headerItem();
      for (int c = 0; headers != nullptr && c < headers->columnCount(); ++c) {
        Step(Strict(headers->data(c, Qt::UserRole).toString()),
             [&](const QString& t) { headers->setText(c, t); });
      }
    } else if (type == "QTableWidget") {
      auto& grid = static_cast<QTableWidget&>(control);
      Step(Strict(Tag(grid)), [&](const QString& t) { SetFormatString(grid, t); });
    } else {
      Other(control);
    }
  }

 private:
  // Column headings separated by "|", each after an optional alignment mark; row headings follow
  // a ";".
  static void SetFormatString(QTableWidget& grid, const QString& format) {
    const QStringList parts = format.split(QLatin1Char(';'));
    // "<Year|^F" gives two columns headed Year and F; an empty format gives one untitled column.
    QStringList columns = parts.front().split(QLatin1Char('|'));
    for (QString& column : columns) {
      if (!column.isEmpty() && QStringLiteral("<^>").contains(column.front())) column.remove(0, 1);
    }
    grid.setColumnCount(static_cast<int>(columns.size()));
    grid.setHorizontalHeaderLabels(columns);
  }

  // Other controls take a caption and a tool tip by leading number; 0 and below are no numbers.
  void Other(QWidget& control) const {
    const std::optional<long> caption = Leading(Tag(control));
    // Leading yields 0 for text without a number, so this test keeps an unnumbered caption as it
    // is.
    if (caption && *caption > 0) {
      Step(caption, [&](const QString& t) {
        // Controls that are neither buttons nor group boxes keep their text even when the table
        // has one.
        if (auto* button = qobject_cast<QAbstractButton*>(&control)) button->setText(t);
        if (auto* frame = qobject_cast<QGroupBox*>(&control)) frame->setTitle(t);
      });
    }
    const std::optional<long> tip = Leading(control.toolTip());
    if (tip && *tip > 0) Step(tip, [&](const QString& t) { control.setToolTip(t); });
  }

  const StringTable& table_;
};

}  // namespace

void SetTag(QObject& item, const QString& tag) { item.setProperty(kTagProperty, tag); }

QString Tag(const QObject& item) { return item.property(kTagProperty).toString(); }

void LoadResStrings(QWidget& frm, const StringTable& table) {
  const Loader loader(table);
  loader.Step(Strict(Tag(frm)), [&](const QString& t) { frm.setWindowTitle(t); });
  // findChildren searches recursively by default, so nested controls are reached too, after the
  // form's title is set from its tag.
  for (QWidget* control : frm.findChildren<QWidget*>()) loader.Control(*control);
}

void LoadResStrings(QWidget& frm) { LoadResStrings(frm, ResString); }

}  // namespace fishing
