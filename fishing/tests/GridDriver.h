#pragma once
#include <QApplication>
#include <QTest>

#include "fishing/YearFGrid.h"

namespace fishingtest {

// Types into a cell of the table as the user does; the line after the rows adds a row.
inline void TypeCell(YearFGrid& grid, int row, int col, const char* text) {
  grid.item(row, col)->setText(QString::fromLatin1(text));
  QApplication::processEvents();
}

// Presses Delete on a row of the table.
inline void DeleteRowAt(YearFGrid& grid, int row) {
  grid.setFocus();
  grid.setCurrentCell(row, 0);
  QTest::keyClick(&grid, Qt::Key_Delete);
}

}  // namespace fishingtest
