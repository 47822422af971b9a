/*
 * Builds a modal citation dialog whose read-only text includes this build's version string. It
 * then grows the text box so the word-wrapped citation fits, and moves the OK button and enlarges
 * the dialog by the same extra height. The starting layout comes from TwipRect and Px values.
 */
#include "main/window/CitationsForm.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <algorithm>

#include "main/window/CoreVersion.h"
#include "parameters/DialogSupport.h"

CitationsForm::CitationsForm(QWidget* parent) : QDialog(parent) {
  using dialogs::Px;
  using dialogs::TwipRect;
  setObjectName(QStringLiteral("CitationsForm"));
  setWindowTitle(QStringLiteral("Citation"));
  setModal(true);
  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  // Readable, but neither editable nor selectable.
  Text1->setEnabled(false);
  Text1->setPlainText(QStringLiteral("Orvanta project team. Orvanta, version %1: fishery yields "
                                     "and reference points under uncertainty.")
                          .arg(QString::fromLatin1(orvanta::Version())));
  Text1->setGeometry(TwipRect(120, 120, 5775, 615));
  // The whole citation shows without a scroll bar in any font.
  const int margins =
      2 * (Text1->frameWidth() + static_cast<int>(Text1->document()->documentMargin()));
  // The wrapped text's height is measured at the inner width. For example, three 16-pixel lines
  // with 8 pixels of margins give 56.
  const int textHeight = Text1->fontMetrics()
                             .boundingRect(QRect(0, 0, Text1->width() - margins, 0),
                                           Qt::TextWordWrap, Text1->toPlainText())
                             .height() +
                         margins;
  // The text box never gets smaller than the designed Px(615), so shift is zero or positive.
  Text1->resize(Text1->width(), std::max(Px(615), textHeight));
  const int shift = Text1->height() - Px(615);
  cmdOK = dialogs::Button(this, "cmdOK", "OK", TwipRect(4920, 840, 915, 315));
  // The button moves down by shift so it stays below the taller text box, and the dialog grows by
  // the same shift.
  cmdOK->move(cmdOK->x(), cmdOK->y() + shift);
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  resize(Px(6060), Px(1260) + shift);
}
