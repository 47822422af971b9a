#pragma once
#include <QIcon>
#include <QRect>

class QLabel;
class QPushButton;
class QWidget;

// The pictures of the result windows' picture buttons, drawn rather than loaded from files.
namespace resultpictures {

QIcon PrintIcon();
QIcon ResultsTableIcon();
QIcon ParametersTableIcon();

// A square picture button at `button` with a word-wrapped label `labelWidth` wide beside it.
QPushButton* PictureButton(QWidget* parent, const char* name, const QIcon& icon, const char* tip,
                           QLabel*& label, const char* labelName, const char* caption,
                           const QRect& button, int labelWidth);

}  // namespace resultpictures
