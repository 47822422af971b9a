/*
 * Draws the 32-pixel icons of the result windows' buttons with QPainter on transparent pixmaps,
 * and builds a picture button with a label beside it. Grid draws both table icons, which differ
 * only in their column count and heading colour, and PrintIcon draws a printer.
 */
#include "results/ResultPictures.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "parameters/DialogSupport.h"

namespace resultpictures {

namespace {

constexpr int kSize = 32;

QPixmap Blank() {
  QPixmap picture(kSize, kSize);
  // Transparent, so only the shapes drawn show in the icon.
  picture.fill(Qt::transparent);
  return picture;
}

// A grid of `rows` by `cols` cells with a shaded heading row.
QIcon Grid(int rows, int cols, const QColor& heading) {
  QPixmap picture = Blank();
  QPainter painter(&picture);
  const QRect box(3, 5, 26, 22);
  painter.fillRect(box, Qt::white);
  // The heading row is box.height() / rows tall; with 4 rows, integer division gives 22 / 4 = 5
  // pixels.
  painter.fillRect(QRect(box.left(), box.top(), box.width(), box.height() / rows), heading);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(box);
  for (int r = 1; r < rows; ++r) {
    // For example, r = 2 of 4 rows puts the line at 5 + 44 / 4 = 16.
    const int y = box.top() + r * box.height() / rows;
    painter.drawLine(box.left(), y, box.right(), y);
  }
  for (int c = 1; c < cols; ++c) {
    // For example, c = 1 of 3 columns puts the line at 3 + 26 / 3 = 11.
    const int x = box.left() + c * box.width() / cols;
    painter.drawLine(x, box.top(), x, box.bottom());
  }
  return QIcon(picture);
}

}  // namespace

QIcon PrintIcon() {
  QPixmap picture = Blank();
  QPainter painter(&picture);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  // The shapes are drawn back to front, so the body covers the lower part of the paper going in.
  painter.drawRect(9, 3, 14, 10);  // paper going in
  painter.setBrush(QColor(190, 190, 190));
  painter.drawRect(3, 12, 26, 12);  // body
  painter.setBrush(Qt::white);
  painter.drawRect(8, 20, 16, 9);  // paper coming out
  painter.drawLine(11, 24, 21, 24);
  painter.setBrush(QColor(0, 160, 0));
  painter.drawEllipse(24, 15, 3, 3);
  return QIcon(picture);
}

QIcon ResultsTableIcon() { return Grid(4, 3, QColor(160, 200, 255)); }

QIcon ParametersTableIcon() { return Grid(4, 4, QColor(255, 220, 140)); }

QPushButton* PictureButton(QWidget* parent, const char* name, const QIcon& icon, const char* tip,
                           QLabel*& label, const char* labelName, const char* caption,
                           const QRect& button, int labelWidth) {
  QPushButton* picture = dialogs::Button(parent, name, "", button);
  picture->setIcon(icon);
  // The icon is drawn at 30 by 30 pixels, near the full picture size.
  picture->setIconSize(QSize(30, 30));
  picture->setToolTip(QString::fromUtf8(tip));
  // The label is parented to `parent`, which owns it; it is handed back through the `label`
  // reference.
  label = new QLabel(QString::fromUtf8(caption), parent);
  label->setObjectName(QString::fromLatin1(labelName));
  // 9 pixels to the right of the button's right edge, with the button's top and height, so the
  // label lines up with it.
  label->setGeometry(button.right() + 9, button.top(), labelWidth, button.height());
  label->setWordWrap(true);
  return picture;
}

}  // namespace resultpictures
