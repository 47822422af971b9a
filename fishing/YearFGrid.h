#pragma once
#include <QTableWidget>

#include "fishing/YearFRows.h"

class QKeyEvent;

// The editable year-and-F table on Qt's table widget. It holds no data: it shows the rows of its
// store with an empty line below them, writes every edit to the store, adds a row when the user
// types into the empty line, and deletes the current row on the Delete key.
class YearFGrid : public QTableWidget {
  Q_OBJECT

 public:
  YearFGrid(YearFRows& rows, QWidget* parent = nullptr);

  // Shows the store's rows afresh.
  void ReloadRows();
  // Puts the user at a problem found by the validation.
  void ShowProblem(const YearFProblem& problem);
  // The table checks for a projection of `numYears` years: the first problem is shown in a
  // warning and the user is put at it.
  bool IsValidFor(long numYears);
  // The line the user types into to add a row.
  int NewRowLine() const { return static_cast<int>(std::max(rows_.NumRows(), 0L)); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnItemChanged(QTableWidgetItem* item);

  YearFRows& rows_;
  bool loading_ = false;
};
