/*
 * Shows a table of results in a modal dialog: a read-only grid under a toolbar whose Close, Save
 * and Copy buttons end the dialog, write every cell to a CSV file, or put the selection on the
 * clipboard. SetGrid shapes the grid and its headings, SetTextMatrix fills it in grid rows where
 * row 0 is the heading row, and EnlargeForm sizes the window. A second view lies over the grid to
 * draw the label columns. It shares the grid's model and vertical scroll position, and it is
 * re-placed whenever column widths or the grid's size change. clsArrayOutput::ShowResults drives
 * this order and reports whether the user closed with Close.
 */
#include "parameters/frmArrayOutput.h"

#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "errors/Pelagon_Error.h"
#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "errors/TrappedError.h"
#include "parameters/CsvFile.h"
#include "parameters/clsArrayOutput.h"
#include "parameters/frmProgress.h"
#include "parameters/modUsefulFunctions.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"

namespace {

constexpr char kForm[] = "frmArrayOutput";
constexpr char kDeliverable[] = "Quendry.dll";
// Above this many cells a copy asks first, since it may take a while.
constexpr long kLargeSelection = 10000;
// Room either side of a heading's text inside its column.
constexpr int kCellPadding = 12;

// Converts twips to pixels at 15 twips to a pixel, rounding up from a remainder of 8; for example
// Twips(420) is 427 / 15 = 28 and Twips(20) is 27 / 15 = 1.
constexpr int Twips(int twips) { return (twips + 7) / 15; }

// Maps a heading's leading sign to its column's alignment; any other character, '>' included,
// gives right alignment, though SetGrid calls this only for '<', '>' or '^'.
Qt::Alignment AlignmentOf(QChar sign) {
  if (sign == QLatin1Char('<')) return Qt::AlignLeft | Qt::AlignVCenter;
  if (sign == QLatin1Char('^')) return Qt::AlignHCenter | Qt::AlignVCenter;
  return Qt::AlignRight | Qt::AlignVCenter;
}

QIcon CopyIcon() {
  QPixmap picture(20, 20);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(QColor(70, 70, 70));
  painter.setBrush(Qt::white);
  for (const QPoint corner : {QPoint(2, 1), QPoint(7, 6)}) {
    painter.drawRect(QRect(corner, QSize(10, 12)));
    for (int line = 3; line <= 9; line += 3) {
      painter.drawLine(corner + QPoint(2, line), corner + QPoint(8, line));
    }
  }
  return QIcon(picture);
}

}  // namespace

// Builds the toolbar, the grid, the label overlay and a hidden Cancel button, then calls Form_Load
// for the starting and minimum size; every toolbar click goes to tlbArrayOutputToolbar_ButtonClick
// with the button's key.
frmArrayOutput::frmArrayOutput(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Results"));
  setSizeGripEnabled(true);

  tlbArrayOutputToolbar = new QToolBar(this);
  tlbArrayOutputToolbar->setObjectName(QStringLiteral("tlbArrayOutputToolbar"));
  tlbArrayOutputToolbar->setFixedHeight(Twips(420));
  tlbArrayOutputToolbar->setIconSize(QSize(20, 20));
  tlbArrayOutputToolbar->setMovable(false);
  tlbArrayOutputToolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  const struct {
    const char* key;
    const char* tip;
    QIcon icon;
  } buttons[] = {
      {"Close", "Close Results", style()->standardIcon(QStyle::SP_DialogCloseButton)},
      {"Save", "Save Results", style()->standardIcon(QStyle::SP_DialogSaveButton)},
      {"Copy", "Copy Selection", CopyIcon()},
  };
  for (const auto& button : buttons) {
    const QString key = QString::fromLatin1(button.key);
    QAction* action = tlbArrayOutputToolbar->addAction(button.icon, key);
    action->setToolTip(QString::fromLatin1(button.tip));
    action->setData(key);
    // The key serves as the button's text, data and object name, so the button can be found by it.
    tlbArrayOutputToolbar->widgetForAction(action)->setObjectName(key);
    // Tab never reaches the toolbar, so Save has a key of its own (Copy has Ctrl+C in the grid).
    if (key == QLatin1String("Save")) action->setShortcut(QKeySequence::Save);
    connect(action, &QAction::triggered, this,
            [this, key] { tlbArrayOutputToolbar_ButtonClick(key); });
  }

  msgData = new QTableWidget(this);
  msgData->setObjectName(QStringLiteral("msgData"));
  msgData->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Keeps the selection one rectangle; tblCopy still takes the bounding box of all ranges.
  msgData->setSelectionMode(QAbstractItemView::ContiguousSelection);
  msgData->setSelectionBehavior(QAbstractItemView::SelectItems);
  msgData->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  msgData->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  msgData->setWordWrap(false);
  msgData->verticalHeader()->hide();
  msgData->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Row height is the font height plus 6 pixels; the overlay copies it below so its rows line up
  // with the grid's.
  msgData->verticalHeader()->setDefaultSectionSize(msgData->fontMetrics().height() + 6);
  msgData->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // A 1-pixel minimum lets HideColumn narrow a column to Twips(20), which is 1 pixel.
  msgData->horizontalHeader()->setMinimumSectionSize(1);
  msgData->horizontalHeader()->setHighlightSections(false);
  // The filter sees the grid's keys and the resizes of both the grid and its viewport; see
  // eventFilter.
  msgData->installEventFilter(this);
  msgData->viewport()->installEventFilter(this);

  // The label columns lie over the grid's first columns and scroll only up and down with it.
  fixedView_ = new QTableView(msgData);
  fixedView_->setObjectName(QStringLiteral("msgDataFixedCols"));
  // Sharing the model means text set through SetTextMatrix shows in both views with no extra step.
  fixedView_->setModel(msgData->model());
  fixedView_->setFocusPolicy(Qt::NoFocus);
  fixedView_->setSelectionMode(QAbstractItemView::NoSelection);
  fixedView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  fixedView_->setFrameShape(QFrame::NoFrame);
  fixedView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fixedView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fixedView_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  fixedView_->setWordWrap(false);
  fixedView_->verticalHeader()->hide();
  fixedView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  fixedView_->verticalHeader()->setDefaultSectionSize(
      msgData->verticalHeader()->defaultSectionSize());
  fixedView_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  fixedView_->horizontalHeader()->setMinimumSectionSize(1);
  fixedView_->horizontalHeader()->setHighlightSections(false);
  // Label cells are disabled in the model so that the cursor skips them; show them as enabled.
  QPalette labels = fixedView_->palette();
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    labels.setColor(QPalette::Disabled, role, labels.color(QPalette::Active, role));
  }
  fixedView_->setPalette(labels);
  fixedView_->hide();
  // The viewport is also a child of the grid, so without this it could paint over the overlay.
  msgData->viewport()->stackUnder(fixedView_);
  // These two connections keep both views at one vertical position whichever is scrolled;
  // QScrollBar emits valueChanged only on a real change, so the pair does not loop.
  connect(msgData->verticalScrollBar(), &QScrollBar::valueChanged, fixedView_->verticalScrollBar(),
          &QScrollBar::setValue);
  connect(fixedView_->verticalScrollBar(), &QScrollBar::valueChanged, msgData->verticalScrollBar(),
          &QScrollBar::setValue);
  // A cursor moved by the keys into a data column hidden under the overlay is scrolled back into
  // view.
  connect(msgData, &QTableWidget::currentCellChanged, this, [this] { KeepCurrentCellInSight(); });

  // Out of sight; it makes Esc close the window as Cancel.
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  // Not auto-default, so Enter does not trigger Cancel.
  cmdCancel->setAutoDefault(false);
  cmdCancel->hide();
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(Twips(480) - Twips(420));
  layout->addWidget(tlbArrayOutputToolbar);
  layout->addWidget(msgData, 1);

  Form_Load();
}

void frmArrayOutput::Form_Load() {
  // Only the toolbar's Close sets this to true, so Esc through cmdCancel and the close box leave
  // it false.
  mblnOK = false;
  // The minimum is taken from the size just set, so it is 400 by 300; QWidget::resize never goes
  // below the minimum, so EnlargeForm can only grow the window from there.
  resize(400, 300);
  loadedSize_ = size();
  // Never smaller than at load; the layout keeps the grid's margins.
  setMinimumSize(loadedSize_);
}

// Clears and rebuilds the grid with one item per cell: label cells are disabled and shaded with
// the button colour, and data cells are enabled and selectable. A fixedCols equal to cols counts
// as invalid, while cols 0 with fixedCols 0 raises nothing.
void frmArrayOutput::SetGrid(int cols, int fixedCols, int dataRows,
                             const std::vector<std::string>& columnFormats) {
  const bool fixedValid = fixedCols >= 0 && fixedCols < cols;
  fixedCols_ = fixedValid ? fixedCols : 0;
  msgData->clear();
  msgData->setColumnCount(cols);
  msgData->setRowCount(dataRows);
  const QFontMetrics metrics(msgData->horizontalHeader()->font());
  const QBrush labelBackground = palette().button();
  for (int c = 0; c < cols; ++c) {
    QString heading = c < static_cast<int>(columnFormats.size())
                          ? QString::fromStdString(columnFormats[static_cast<std::size_t>(c)])
                          : QString();
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // For example ">Value" gives a right-aligned column headed "Value"; a heading with no sign
    // keeps left alignment and all its text.
    if (!heading.isEmpty() && QStringLiteral("<>^").contains(heading.front())) {
      alignment = AlignmentOf(heading.front());
      heading.remove(0, 1);
    }
    auto* header = new QTableWidgetItem(heading);
    header->setTextAlignment(alignment);
    msgData->setHorizontalHeaderItem(c, header);
    // The width fits only the heading (its text advance plus 12 pixels); cell text set later does
    // not widen the column.
    msgData->setColumnWidth(c, metrics.horizontalAdvance(heading) + kCellPadding);
    for (int r = 0; r < dataRows; ++r) {
      auto* cell = new QTableWidgetItem;
      cell->setTextAlignment(alignment);
      if (c < fixedCols_) {
        cell->setFlags(Qt::NoItemFlags);
        cell->setBackground(labelBackground);
      } else {
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      }
      msgData->setItem(r, c, cell);
    }
  }
  // Called after all widths are set, since the overlay is as wide as the label columns together.
  PlaceFixedColumns();
  // The cursor starts on the first data column, as label cells cannot take it.
  if (dataRows > 0 && fixedCols_ < cols) msgData->setCurrentCell(0, fixedCols_);
  // Raised only after the grid is complete with no label columns, so a caller that traps it still
  // has a usable grid.
  if (!fixedValid && fixedCols != 0) throw RaisedError(380, "Invalid property value");
}

void frmArrayOutput::HideColumn(int col) {
  // The column stays in the model, so Save and Copy still include its text; the overlay is
  // re-placed in case a label column narrowed.
  msgData->setColumnWidth(col, Twips(20));
  PlaceFixedColumns();
}

void frmArrayOutput::SetTextMatrix(int row, int col, const QString& text) {
  // Grid row 0 is the heading item and grid row r is widget row r - 1; both lookups give null
  // outside the table, which raises error 381.
  QTableWidgetItem* item =
      row == 0 ? msgData->horizontalHeaderItem(col) : msgData->item(row - 1, col);
  if (item == nullptr) throw RaisedError(381, "Subscript out of range");
  item->setText(text);
}

QString frmArrayOutput::TextMatrix(int row, int col) const {
  const QTableWidgetItem* item =
      row == 0 ? msgData->horizontalHeaderItem(col) : msgData->item(row - 1, col);
  if (item == nullptr) throw RaisedError(381, "Subscript out of range");
  return item->text();
}

// Counts the heading row, so a grid with 5 data rows reports 6.
int frmArrayOutput::GridRows() const { return msgData->rowCount() + 1; }
int frmArrayOutput::GridCols() const { return msgData->columnCount(); }

// Lays the overlay exactly over the label columns. It hides every other column, copies each width
// from the grid, and makes its header as tall as the gap between the grid's frame and the
// viewport's top so the headings line up. With no label columns the overlay stays hidden.
void frmArrayOutput::PlaceFixedColumns() {
  if (fixedCols_ == 0) {
    fixedView_->hide();
    return;
  }
  int width = 0;
  for (int c = 0; c < msgData->columnCount(); ++c) {
    fixedView_->setColumnHidden(c, c >= fixedCols_);
    fixedView_->setColumnWidth(c, msgData->columnWidth(c));
    if (c < fixedCols_) width += msgData->columnWidth(c);
  }
  const QRect viewport = msgData->viewport()->geometry();
  const int top = msgData->frameWidth();
  fixedView_->horizontalHeader()->setFixedHeight(viewport.top() - top);
  fixedView_->setGeometry(viewport.left(), top, width, viewport.bottom() + 1 - top);
  // Brings the overlay to the grid's current position, as the grid may have scrolled while the
  // overlay was hidden.
  fixedView_->verticalScrollBar()->setValue(msgData->verticalScrollBar()->value());
  fixedView_->show();
}

// The label columns cover the left of the viewport, so a data cell whose left edge lies under them
// is scrolled right by the overlap: with labels 120 pixels wide and the cell at x = 80, the
// horizontal bar moves back by 40. A cursor in a label column, or a grid without them, changes
// nothing.
void frmArrayOutput::KeepCurrentCellInSight() {
  if (fixedCols_ == 0 || msgData->currentColumn() < fixedCols_) return;
  int fixedWidth = 0;
  for (int c = 0; c < fixedCols_; ++c) fixedWidth += msgData->columnWidth(c);
  const QRect cell = msgData->visualRect(msgData->currentIndex());
  if (cell.left() < fixedWidth) {
    QScrollBar* bar = msgData->horizontalScrollBar();
    bar->setValue(bar->value() - (fixedWidth - cell.left()));
  }
}

// Width is the total of all columns plus 15 pixels, and height is the rows plus the heading plus
// 60 pixels. A table taller than the screen's free height less 33 pixels is cut to that height and
// widened by one scroll bar, and the width is capped the same way. Without a screen nothing is
// capped.
void frmArrayOutput::EnlargeForm() {
  int width = msgData->horizontalHeader()->length() + Twips(220);
  int height = msgData->verticalHeader()->length() +
               msgData->horizontalHeader()->sizeHint().height() + Twips(900);
  if (const QScreen* shownOn = screen()) {
    const QSize room = shownOn->availableGeometry().size();
    if (height > room.height() - Twips(500)) {
      height = room.height() - Twips(500);
      // The rows now scroll, so leave room for the scroll bar beside the columns.
      width += msgData->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    }
    width = std::min(width, room.width() - Twips(500));
  }
  resize(width, height);
}

// Works in grid coordinates: cells are joined by tabs and rows by a lone carriage return, with
// nothing after the last row; a cell outside the table raises through TextMatrix.
QString frmArrayOutput::ClipText(int top, int left, int bottom, int right) const {
  QString text;
  for (int r = top; r <= bottom; ++r) {
    if (r > top) text += QLatin1Char('\r');
    for (int c = left; c <= right; ++c) {
      if (c > left) text += QLatin1Char('\t');
      text += TextMatrix(r, c);
    }
  }
  return text;
}

void frmArrayOutput::tblCopy() {
  try {
    // The selection in grid rows (row 0 is the heading row) and columns.
    int top = msgData->currentRow() + 1;
    int left = std::max(msgData->currentColumn(), fixedCols_);
    int bottom = top;
    int right = left;
    const QList<QTableWidgetSelectionRange> ranges = msgData->selectedRanges();
    // The ranges are merged into their bounding box and shifted down one row into grid rows.
    if (!ranges.isEmpty()) {
      top = bottom = ranges.front().topRow() + 1;
      left = right = ranges.front().leftColumn();
      for (const QTableWidgetSelectionRange& range : ranges) {
        top = std::min(top, range.topRow() + 1);
        bottom = std::max(bottom, range.bottomRow() + 1);
        left = std::min(left, range.leftColumn());
        right = std::max(right, range.rightColumn());
      }
    }
    // The first factor is cast so the product is formed in long; for example rows 1 to 200 by
    // columns 2 to 61 make 200 * 60 = 12000 cells, which asks first.
    const long cells = static_cast<long>(bottom - top + 1) * (right - left + 1);
    if (cells > kLargeSelection) {
      const int answer = platform::MsgBox(
          "Copying this selection may take more than a minute.\r"
          "It would be quicker to save all output to file.\rContinue with Copy?",
          platform::box::YesNo + platform::box::Exclamation + platform::box::DefaultButton2,
          "Warning: large selection");
      // Only Yes goes on; the default button is the second one, No.
      if (answer != platform::box::Yes) return;
    }
    // The window is disabled and the wait cursor painted before updates stop, so the user sees the
    // cursor while the grid is frozen.
    setEnabled(false);
    msgData->setCursor(Qt::WaitCursor);
    msgData->repaint();
    msgData->setUpdatesEnabled(false);
    // The inner handler traps a failing copy, so control still reaches the lines below that
    // re-enable the window and restore updates.
    try {
      // A selection from the first data row or column takes the headings or labels along.
      if (top == 1) top = 0;
      if (left == fixedCols_) left = 0;
      platform::SetClipboardText(ClipText(top, left, bottom, right).toStdString());
    } catch (...) {
      errors::TrapError("SUB", "tblCopy", kForm, kDeliverable);
    }
    msgData->setUpdatesEnabled(true);
    setEnabled(true);
    msgData->unsetCursor();
    msgData->setFocus();
    msgData->repaint();
  } catch (...) {
    errors::TrapError("SUB", "tblCopy", kForm, kDeliverable);
  }
}

void frmArrayOutput::tblSave() {
  try {
    const std::string fileName = csv::ChooseFile();
    // An empty name means no file was chosen, and nothing is written.
    if (fileName.empty()) return;
    csv::CsvFile file(fileName);
    // Writes the heading row and then each data row, hidden columns included, and commits only
    // after the last line.
    for (int r = 0; r < GridRows(); ++r) {
      // Every cell as the user sees it: a number shown as "0,25" stays one quoted field.
      for (int c = 0; c < GridCols(); ++c) file.Text(TextMatrix(r, c).toStdString());
      file.EndLine();
    }
    file.Commit();
  } catch (...) {
    csv::ShowFailure("Save Results", {"SUB", "tblSave", kForm, kDeliverable});
  }
}

void frmArrayOutput::tlbArrayOutputToolbar_ButtonClick(const QString& key) {
  try {
    if (key == QLatin1String("Close")) {
      // ShowResults turns this flag into a result of 1.
      mblnOK = true;
      accept();
    } else if (key == QLatin1String("Save")) {
      tblSave();
    } else if (key == QLatin1String("Copy")) {
      tblCopy();
    } else {
      throw RaisedError(5, "Invalid procedure call or argument");
    }
  } catch (...) {
    errors::TrapError("SUB", "tblArrayOutputToolbar", "frmArrayOutPut", kDeliverable);
  }
}

// Runs on the key release that eventFilter passes on; failures are reported through Pelagon_Error
// under a title built from the error's number and description.
void frmArrayOutput::msgData_KeyUp(const QKeyEvent& event) {
  try {
    if (event.key() == Qt::Key_C && (event.modifiers() & Qt::ControlModifier)) tblCopy();
  } catch (...) {
    TrappedError error = TrappedError::FromCurrentException();
    const std::string title = std::to_string(error.Number) + " " + error.Description +
                              " of SUB msgData_KeyUp of frmArrayOutput (Quendry.dll)";
    Pelagon_Error().HandleError(error, std::nullopt, title, false, true);
  }
}

bool frmArrayOutput::eventFilter(QObject* watched, QEvent* event) {
  if (watched == msgData) {
    if (event->type() == QEvent::KeyPress) {
      // The grid's own Ctrl+C would copy only the current cell; the copy runs on the release.
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_C && (key->modifiers() & Qt::ControlModifier)) return true;
    } else if (event->type() == QEvent::KeyRelease) {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Auto-repeated releases are skipped, so holding Ctrl+C copies once.
      if (!key->isAutoRepeat()) msgData_KeyUp(*key);
    } else if (event->type() == QEvent::Resize) {
      // A resize of the grid or of its viewport (a scroll bar appearing shrinks the viewport)
      // moves the overlay's bottom edge and header.
      PlaceFixedColumns();
    }
  } else if (watched == msgData->viewport() && event->type() == QEvent::Resize) {
    PlaceFixedColumns();
  }
  // Every event still goes on to normal handling except the Ctrl+C press consumed above.
  return QDialog::eventFilter(watched, event);
}

// Shows the collected table and waits for the window to close. It returns 1 when closed with
// Close, and 0 otherwise or when nothing could be shown. If the rows or columns were not entered,
// the progress window is unloaded and error 3200 is reported.
short clsArrayOutput::ShowResults(std::optional<bool> Completed) {
  constexpr char kOwner[] = "clsArrayOutput";
  if (!rowsEntered_ || !colsEntered_) {
    if (progressMode_) UnloadProgress();
    errors::ReportRaised({"FUNCTION", "ShowResults", kOwner, kDeliverable}, 3200,
                         "The number of rows or columns has not been entered");
    return 0;
  }

  short result = 0;
  frmArrayOutput form;
  form.setWindowTitle(QString::fromStdString(caption_));
  // An error from SetGrid is trapped, and the rest goes on with the grid as SetGrid left it.
  try {
    form.SetGrid(cols_, fixedCols_, static_cast<int>(rows_), ColumnFormats());
  } catch (...) {
    errors::TrapError("FUNCTION", "ShowResults", kOwner, kDeliverable);
  }
  for (short c = 1; c <= cols_; ++c) {
    // colWidths_ is indexed from 0 while c counts from 1; a stored width of 0 narrows that column.
    if (colWidths_[static_cast<std::size_t>(c - 1)] == 0) form.HideColumn(c - 1);
  }
  // Sized before the text is filled in, since only the headings set column widths.
  form.EnlargeForm();

  if (rows_ >= 1 && cols_ >= 1 && dataEntered_) {
    // Cells written before Cols grew do not cover the whole table; the rest stay empty.
    try {
      bool missing = false;
      for (long r = 1; r <= rows_; ++r) {
        for (long c = 1; c <= cols_; ++c) {
          // Grid row r holds data row r because row 0 is the heading row, and column c goes to
          // grid column c - 1.
          if (r <= cellRows_ && c <= cellCols_) {
            form.SetTextMatrix(static_cast<int>(r), static_cast<int>(c - 1),
                               QString::fromStdString(cells_[CellSlot(r, c)]));
          } else {
            missing = true;
          }
        }
      }
      // Raised only after every written cell is in place, so the trapped error still leaves a
      // partly filled table to show.
      if (missing) throw RaisedError(9, "Subscript out of range");
    } catch (...) {
      errors::TrapError("FUNCTION", "ShowResults", kOwner, kDeliverable);
    }
    // With no Completed value the progress window is only hidden; true unloads it and false leaves
    // it showing.
    if (progressMode_ && progress_) {
      if (!Completed.has_value()) {
        progress_->hide();
      } else if (*Completed) {
        UnloadProgress();
      }
    }
    platform::RunModal(form);
    result = form.mblnOK ? 1 : 0;
  } else {
    if (progressMode_) UnloadProgress();
    platform::MsgBox("Unable to set output. Sorry.");
  }
  return result;
}
