/*
 * A table widget that shows the rows a YearFGridSource reads, plus one empty line under them, and
 * forwards every user edit to that source. Changes in shown rows go to Write, typing into the
 * empty line goes to Add, and Delete goes to Remove. After Add or Remove it reloads everything
 * from the source, so its items never hold data of their own. Tab is bent so that it leaves the
 * table at the edge cells, and IsValidFor checks the store rows and puts the user at the first
 * problem.
 */
#include "fishing/YearFGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "platform/MessageBox.h"
#include "platform/Numbers.h"

namespace {

// A double uses the user number format, a long plain digits and a string shows as typed; any other
// alternative shows empty.
QString CellText(const Value& cell) {
  if (const auto* d = std::get_if<double>(&cell)) {
    return QString::fromStdString(platform::FormatUserNumber(*d));
  }
  if (const auto* l = std::get_if<long>(&cell)) return QString::number(*l);
  if (const auto* s = std::get_if<std::string>(&cell)) return QString::fromStdString(*s);
  return {};
}

// The annual dialog's table: every request goes straight to the store.
class StoreSource : public YearFGridSource {
 public:
  explicit StoreSource(YearFRows& rows) : rows_(rows) {}
  std::vector<std::array<Value, 2>> ReadAll() const override {
    std::vector<std::array<Value, 2>> all;
    for (long row = 0; row < rows_.NumRows(); ++row)
      all.push_back({rows_.Cell(0, row), rows_.Cell(1, row)});
    return all;
  }
  void Write(long col, long row, const Value& typed) override { rows_.StoreCell(col, row, typed); }
  void Add(long col, const Value& typed) override {
    // Built whole: assigning into a default array trips a false uninitialized warning in GCC 12.
    const std::array<std::optional<Value>, 2> line{
        col == 0 ? std::optional<Value>(typed) : std::nullopt,
        col == 1 ? std::optional<Value>(typed) : std::nullopt};
    rows_.AddRow(line);
  }
  void Remove(long row) override { rows_.DeleteRow(row); }

 private:
  YearFRows& rows_;
};

}  // namespace

// ownSource_ is declared before source_, so it is already constructed when source_ binds to it.
YearFGrid::YearFGrid(YearFRows& rows, QWidget* parent)
    : QTableWidget(parent),
      rows_(rows),
      ownSource_(std::make_unique<StoreSource>(rows)),
      source_(*ownSource_) {
  Build();
}

YearFGrid::YearFGrid(YearFRows& rows, YearFGridSource& source, QWidget* parent)
    : QTableWidget(parent), rows_(rows), source_(source) {
  Build();
}

YearFGrid::~YearFGrid() = default;

void YearFGrid::Build() {
  setColumnCount(2);
  setHorizontalHeaderLabels({QStringLiteral("Year"), QStringLiteral("Fishing mortality")});
  // The year column stays narrow so that the F heading shows whole.
  horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
  horizontalHeader()->resizeSection(0, 50);
  horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  verticalHeader()->setDefaultSectionSize(20);
  verticalHeader()->setMinimumWidth(24);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  connect(this, &QTableWidget::itemChanged, this,
          [this](QTableWidgetItem* item) { OnItemChanged(item); });
  ReloadRows();
}

void YearFGrid::ReloadRows() {
  // Both guards keep the setText calls below from looping back into OnItemChanged.
  loading_ = true;
  const QSignalBlocker block(this);
  const std::vector<std::array<Value, 2>> shown = source_.ReadAll();
  shownRows_ = static_cast<int>(shown.size());
  const int lines = shownRows_ + 1;
  setRowCount(lines);
  for (int row = 0; row < lines; ++row) {
    for (int col = 0; col < 2; ++col) {
      QTableWidgetItem* cell = item(row, col);
      // Items are reused where the line already had them and created only for new lines.
      if (cell == nullptr) {
        cell = new QTableWidgetItem;
        setItem(row, col, cell);
      }
      cell->setText(
          row < shownRows_
              ? CellText(shown[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)])
              : QString());
    }
  }
  // The empty line is marked as the place for a new row.
  setVerticalHeaderItem(lines - 1, new QTableWidgetItem(QStringLiteral("*")));
  for (int row = 0; row < lines - 1; ++row) {
    setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row + 1)));
  }
  loading_ = false;
}

void YearFGrid::OnItemChanged(QTableWidgetItem* changed) {
  if (loading_) return;
  const long row = changed->row();
  const long col = changed->column();
  // The edit reaches the source as text; it is converted only when the store is read.
  const Value typed = changed->text().toStdString();
  if (row < shownRows_) {
    source_.Write(col, row, typed);
    return;
  }
  source_.Add(col, typed);
  // Adding changes the number of rows, so the whole table is rebuilt and the empty line moves one
  // down.
  ReloadRows();
}

void YearFGrid::keyPressEvent(QKeyEvent* event) {
  // Delete while an editor is open is left to the editor; on the empty line it does nothing but is
  // still consumed.
  if (event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState) {
    const long row = currentRow();
    if (row >= 0 && row < shownRows_) {
      source_.Remove(row);
      ReloadRows();
    }
    return;
  }
  QTableWidget::keyPressEvent(event);
}

bool YearFGrid::AtTabEdge(bool next) const {
  const QModelIndex here = currentIndex();
  if (!here.isValid()) return false;
  return next ? here.row() == rowCount() - 1 && here.column() == columnCount() - 1
              : here.row() == 0 && here.column() == 0;
}

// Tab moves from cell to cell but leaves after the last cell (Shift+Tab before the first), so the
// keyboard can reach the rest of the dialog.
bool YearFGrid::focusNextPrevChild(bool next) {
  // The scroll area's version skips the item view's cell-to-cell handling and moves focus on to
  // the next widget of the dialog.
  if (AtTabEdge(next)) return QAbstractScrollArea::focusNextPrevChild(next);
  return QTableWidget::focusNextPrevChild(next);
}

void YearFGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const bool tabbed = hint == QAbstractItemDelegate::EditNextItem ||
                      hint == QAbstractItemDelegate::EditPreviousItem;
  const bool next = hint == QAbstractItemDelegate::EditNextItem;
  if (!tabbed || !AtTabEdge(next)) {
    QTableWidget::closeEditor(editor, hint);
    return;
  }
  // NoHint closes the editor without moving the current cell, so focus can then leave from the
  // edge cell.
  QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
  QAbstractScrollArea::focusNextPrevChild(next);
}

void YearFGrid::ShowProblem(const YearFProblem& problem) {
  setFocus(Qt::OtherFocusReason);
  const int row = static_cast<int>(problem.row);
  setCurrentCell(row, problem.column);
  if (problem.selectRow) {
    setRangeSelected(QTableWidgetSelectionRange(row, 0, row, 1), true);
  }
  viewport()->update();
}

bool YearFGrid::IsValidFor(long numYears) {
  // Validation reads the store rows_, not the source, with the default row limit.
  const std::optional<YearFProblem> problem = ValidateYearFRows(rows_, numYears);
  if (!problem) return true;
  platform::MsgBox(problem->message, platform::box::OkOnly + platform::box::Exclamation,
                   "Input entry error");
  ShowProblem(*problem);
  return false;
}
