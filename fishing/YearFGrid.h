#pragma once
#include <QTableWidget>
#include <memory>

#include "fishing/YearFGridSource.h"
#include "fishing/YearFRows.h"

class QKeyEvent;

// The editable year-and-F table on Qt's table widget. It holds no data: it shows the rows of its
// source with an empty line below them, hands every edit to the source, asks for a row when the
// user types into the empty line, and for a deletion on the Delete key.
class YearFGrid : public QTableWidget {
  Q_OBJECT

 public:
  // Edits go straight to the store.
  YearFGrid(YearFRows& rows, QWidget* parent = nullptr);
  // Edits go to `source`, which keeps them in `rows`.
  YearFGrid(YearFRows& rows, YearFGridSource& source, QWidget* parent = nullptr);
  ~YearFGrid() override;

  // Shows the store's rows afresh.
  void ReloadRows();
  // Puts the user at a problem found by the validation.
  void ShowProblem(const YearFProblem& problem);
  // The table checks for a projection of `numYears` years: the first problem is shown in a
  // warning and the user is put at it.
  bool IsValidFor(long numYears);
  // The line the user types into to add a row.
  int NewRowLine() const { return shownRows_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  void Build();
  void OnItemChanged(QTableWidgetItem* item);
  // The current cell is the last (next) or the first (previous) one, where Tab leaves the table.
  bool AtTabEdge(bool next) const;

  YearFRows& rows_;
  std::unique_ptr<YearFGridSource> ownSource_;
  YearFGridSource& source_;
  int shownRows_ = 0;
  bool loading_ = false;
};
