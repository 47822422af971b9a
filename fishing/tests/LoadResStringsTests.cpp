/*
 * Checks fishing::LoadResStrings, which replaces the caption, title or tool tip of each control in
 * a form with text looked up by number. The number comes from the control's tag or from the text
 * itself. A number the table lacks, or one that is zero or negative, leaves the text as it was.
 * Table stands in for the string table and records every number looked up, so a test can check
 * what was asked as well as what changed.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <map>

#include "fishing/LoadResStrings.h"

namespace {

using fishing::SetTag;

// A table holding the given texts and nothing else; it counts the numbers asked for.
struct Table {
  std::map<long, std::string> texts;
  // Mutable so that the lambda from the const Lookup can record each request.
  mutable std::vector<long> asked;

  // The lambda holds this, so the Table must outlive every use of the lookup.
  fishing::StringTable Lookup() const {
    return [this](long number) -> std::optional<std::string> {
      asked.push_back(number);
      const auto found = texts.find(number);
      if (found == texts.end()) return std::nullopt;
      return found->second;
    };
  }
};

std::string Text(const QString& text) { return text.toStdString(); }

// The tool tip text is itself a number to look up, separate from the tag that picks the caption.
QPushButton* Button(QWidget& form, const char* tag, const char* caption, const char* tip) {
  auto* button = new QPushButton(QString::fromLatin1(caption), &form);
  SetTag(*button, QString::fromLatin1(tag));
  button->setToolTip(QString::fromLatin1(tip));
  return button;
}

// The form's tag, 10, picks its title; the button's tag, 50, picks its caption; and its tool tip
// "1050" is replaced as a whole. With the empty table all three keep their text.
TEST(LoadResStrings, ButtonsAndTheFormTakeTextsOnlyWhereTheTableHasThem) {
  const Table empty;
  const Table full{{{10, "Form caption"}, {50, "Accept"}, {1050, "Accepts the choice"}}, {}};
  for (const Table* table : {&empty, &full}) {
    QDialog form;
    form.setWindowTitle(QStringLiteral("Fishing Mortality"));
    SetTag(form, QStringLiteral("10"));
    QPushButton* ok = Button(form, "50", "OK", "1050");
    fishing::LoadResStrings(form, table->Lookup());
    const bool filled = table == &full;
    EXPECT_EQ(Text(form.windowTitle()), filled ? "Form caption" : "Fishing Mortality");
    EXPECT_EQ(Text(ok->text()), filled ? "Accept" : "OK");
    EXPECT_EQ(Text(ok->toolTip()), filled ? "Accepts the choice" : "1050");
  }
}

// Labels need the whole tag to be a number, so "7x" stays as it is while "3" is replaced. Buttons
// use a leading number, so "7x" finds 7 and "4 and more" finds 4. A line edit has no caption, but
// its tool tip is still looked up, and a list with no tag has its tool tip replaced anyway.
TEST(LoadResStrings, StrictAndLeadingNumbersByControlKind) {
  const Table table{{{7, "seven"}, {3, "three"}, {4, "four"}, {10100, "list tip"}}, {}};
  QDialog form;
  form.setWindowTitle(QStringLiteral("kept"));  // an empty tag
  auto* label = new QLabel(QStringLiteral("label"), &form);
  SetTag(*label, QStringLiteral("7x"));
  auto* strictLabel = new QLabel(QStringLiteral("label"), &form);
  SetTag(*strictLabel, QStringLiteral("3"));
  QPushButton* button = Button(form, "7x", "button", "4 and more");
  QPushButton* zero = Button(form, "0", "zero", "-4");
  auto* frame = new QGroupBox(QStringLiteral("frame"), &form);
  SetTag(*frame, QStringLiteral("3"));
  auto* box = new QLineEdit(&form);  // no caption to set; its tool tip is still looked up
  SetTag(*box, QStringLiteral("7"));
  box->setToolTip(QStringLiteral("4"));
  auto* list = new QListWidget(&form);
  list->setToolTip(QStringLiteral("10100"));
  fishing::LoadResStrings(form, table.Lookup());
  EXPECT_EQ(Text(form.windowTitle()), "kept");
  EXPECT_EQ(Text(label->text()), "label");
  EXPECT_EQ(Text(strictLabel->text()), "three");
  EXPECT_EQ(Text(button->text()), "seven");
  EXPECT_EQ(Text(button->toolTip()), "four");
  EXPECT_EQ(Text(zero->text()), "zero");
  EXPECT_EQ(Text(zero->toolTip()), "-4");
  EXPECT_EQ(Text(frame->title()), "three");
  EXPECT_EQ(Text(box->toolTip()), "four");
  EXPECT_EQ(Text(list->toolTip()), "list tip");
  // 0 and negative numbers are never looked up for plain controls.
  for (long number : table.asked) EXPECT_GT(number, 0);
}

// A menu action uses its own text as the number, so "Edit" is kept. A tab uses its data for the
// text and its tool tip for the tip, and a tree header uses UserRole data. For the grid, the
// looked-up "<Year|>F" makes two columns: the | separates the headers and the < and > are left out
// of them.
TEST(LoadResStrings, MenusTabsToolbarsHeadersAndGrids) {
  const Table table{{{21, "File"},
                     {22, "First tab"},
                     {23, "Tab tip"},
                     {24, "Tool tip"},
                     {25, "Heading"},
                     {26, "<Year|>F"}},
                    {}};
  QDialog form;
  auto* menus = new QMenuBar(&form);
  QAction* numbered = menus->addAction(QStringLiteral("21"));
  QAction* word = menus->addAction(QStringLiteral("Edit"));
  auto* tabs = new QTabBar(&form);
  tabs->addTab(QStringLiteral("tab"));
  tabs->setTabData(0, QStringLiteral("22"));
  tabs->setTabToolTip(0, QStringLiteral("23"));
  auto* tools = new QToolBar(&form);
  QAction* tool = tools->addAction(QStringLiteral("tool"));
  tool->setToolTip(QStringLiteral("24"));
  auto* view = new QTreeWidget(&form);
  view->setHeaderLabels({QStringLiteral("column")});
  view->headerItem()->setData(0, Qt::UserRole, QStringLiteral("25"));
  auto* grid = new QTableWidget(&form);
  SetTag(*grid, QStringLiteral("26"));
  fishing::LoadResStrings(form, table.Lookup());
  EXPECT_EQ(Text(numbered->text()), "File");
  EXPECT_EQ(Text(word->text()), "Edit");
  EXPECT_EQ(Text(tabs->tabText(0)), "First tab");
  EXPECT_EQ(Text(tabs->tabToolTip(0)), "Tab tip");
  EXPECT_EQ(Text(tool->toolTip()), "Tool tip");
  EXPECT_EQ(Text(view->headerItem()->text(0)), "Heading");
  ASSERT_EQ(grid->columnCount(), 2);
  EXPECT_EQ(Text(grid->horizontalHeaderItem(0)->text()), "Year");
  EXPECT_EQ(Text(grid->horizontalHeaderItem(1)->text()), "F");
}

// A lookup that throws is swallowed and changes nothing; the built-in table then leaves the button
// as it is.
TEST(LoadResStrings, FailingLookupsAreSkippedSilently) {
  QDialog form;
  form.setWindowTitle(QStringLiteral("kept"));
  SetTag(form, QStringLiteral("99999"));  // beyond 16 bits
  QPushButton* button = Button(form, "5", "button", "6");
  const fishing::StringTable throwing = [](long) -> std::optional<std::string> {
    throw std::runtime_error("no table");
  };
  fishing::LoadResStrings(form, throwing);
  fishing::LoadResStrings(form);  // Tolvane's table holds neither 5 nor 6
  EXPECT_EQ(Text(form.windowTitle()), "kept");
  EXPECT_EQ(Text(button->text()), "button");
  EXPECT_EQ(Text(button->toolTip()), "6");
}

}  // namespace
