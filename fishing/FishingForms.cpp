/*
 * Builds and checks the widgets that the fishing schedule dialogs share. These are text boxes read
 * in the user's number format, buttons and labels placed in twips, the graph frame, the button
 * column, and the OK and Apply wiring. The checks point out a refused box and return false. An
 * error raised inside a check is logged by Trapped and counts as a refusal.
 */
#include "fishing/FishingForms.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <limits>

#include "fishing/FishingSupport.h"
#include "fishing/YearFRows.h"
#include "parameters/DialogSupport.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/GraphControl.h"
#include "platform/Numbers.h"

namespace fishing {

std::string BoxText(const QLineEdit* box) { return box->text().toStdString(); }

std::optional<double> BoxNumber(const QLineEdit* box) {
  return platform::ParseUserNumber(BoxText(box));
}

std::optional<long> BoxWholeNumber(const QLineEdit* box) { return WholeNumber(BoxNumber(box)); }

QLineEdit* TextBox(QWidget* parent, const char* name, int left, int top, int width, int height) {
  // Created with a parent, so Qt deletes the box along with its parent.
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(dialogs::TwipRect(left, top, width, height));
  modUsefulFunctions::HighlightOnFocus(box);
  return box;
}

int NumberBoxWidth(const QWidget& box, int least) {
  // The text plus the frame and margins of a line edit.
  const int text = box.fontMetrics().horizontalAdvance(QStringLiteral("-8.88888888888888e-88"));
  return std::max(least, text + 14);
}

QPushButton* ColumnButton(QWidget* parent, const char* name, const char* caption, int left,
                          int top) {
  QPushButton* button =
      dialogs::Button(parent, name, caption, dialogs::TwipRect(0, top, 1095, 375));
  // Moved after being placed, so x is in pixels while y keeps its twip conversion.
  button->move(left, button->y());
  return button;
}

void Caption(QWidget* parent, const char* name, const char* text, int left, int top, int width,
             int height) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(dialogs::TwipRect(left, top, width, height));
}

std::string NumberText(double value) { return platform::FormatUserNumber(value, 15); }

std::optional<double> LeadingNumber(const std::string& text) {
  // The longest beginning that is a number, so that "2.5x" reads as 2.5 in any number format.
  for (std::size_t length = text.size(); length > 0; --length) {
    // Tries prefixes from the whole text down to one character, so the first success is the
    // longest number. Empty text gives none at once, and a long text costs one parse per
    // character.
    if (auto number = platform::ParseUserNumber(text.substr(0, length))) return number;
  }
  return std::nullopt;
}

bool IsStartFBoxValid(QLineEdit* box, const char* form) {
  // Starts false, so a check that throws returns false.
  bool valid = false;
  Trapped("FUNCTION", "IsStartFValid", form, [&] {
    const std::optional<double> f = BoxNumber(box);
    // Both bounds are included, and an empty box or other text fails.
    valid = f && *f >= 0 && *f <= 100;
    if (!valid) {
      modUsefulFunctions::RudeMessage(box,
                                      "Must be a valid number:  0 <= Initial equilibrium F <= 100");
    }
  });
  return valid;
}

bool IsNumYearsBoxValid(QLineEdit* box, const char* form) {
  bool valid = false;
  Trapped("FUNCTION", "IsNumYearsValid", form, [&] {
    const std::optional<double> years = BoxNumber(box);
    // Fractions such as 2.5 pass, since the test is on the double. The message spells out 2000,
    // the value of kMaxNumYears, so the two must change together.
    valid = years && *years >= 1 && *years <= kMaxNumYears;
    if (!valid) {
      modUsefulFunctions::RudeMessage(box, "Must be a valid number \r1 <= Number of years <= 2000");
    }
  });
  return valid;
}

void ConnectOkAndApply(QDialog* dialog, const char* form, QPushButton* ok, QPushButton* apply,
                       bool* mblnOK, std::function<bool()> valid, std::function<void()> draw) {
  // Captured by copy because the connection outlives this call; mblnOK must stay valid for as long
  // as the buttons can be clicked.
  QObject::connect(ok, &QPushButton::clicked, dialog, [=] {
    dialogs::Guarded("cmdOK_Click", form, kDeliverable, [&] {
      if (valid()) {
        *mblnOK = true;
        dialog->accept();
      }
    });
  });
  QObject::connect(apply, &QPushButton::clicked, dialog, [=] {
    dialogs::Guarded("cmdApply_Click", form, kDeliverable, [&] {
      // Apply draws without closing the dialog.
      if (valid()) draw();
    });
  });
}

void AddYearFGraph(QDialog* dialog, YearFDialogParts& parts, int top, int twipWidth, int width) {
  using dialogs::TwipRect;
  QGroupBox* frame = dialogs::Frame(dialog, "fraGraph", "Graph of fishing mortality in each year",
                                    TwipRect(120, top, twipWidth, 3375));
  // Widened so that both side margins are equal: a frame at x 8 in a 600-pixel dialog becomes 584
  // wide.
  frame->resize(width - 2 * frame->x(), frame->height());
  auto* graph = new platform::GraphControl(frame);
  graph->setObjectName(QStringLiteral("gphFishingMortality"));
  graph->setGeometry(TwipRect(120, 240, twipWidth - 240, 3015));
  // The graph spans its frame in the same way.
  graph->resize(frame->width() - 2 * graph->x(), graph->height());
  graph->BottomTitle("Year");
  graph->LeftTitle("F");
  graph->Visible(false);
  parts.fraGraph = frame;
  parts.gphFishingMortality = graph;
}

void AddButtonColumn(QDialog* dialog, YearFDialogParts& parts, int left,
                     const std::array<int, 4>& tops) {
  parts.cmdOK = ColumnButton(dialog, "cmdOK", "&OK", left, tops[0]);
  // As the default button, OK answers Enter.
  parts.cmdOK->setDefault(true);
  parts.cmdCancel = ColumnButton(dialog, "cmdCancel", "Cancel", left, tops[1]);
  parts.cmdApply = ColumnButton(dialog, "cmdApply", "Apply", left, tops[2]);
  parts.cmdHelp = ColumnButton(dialog, "cmdHelp", "&Help", left, tops[3]);
}

}  // namespace fishing
