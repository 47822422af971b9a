/*
 * Builds the modal About box: a drawn picture, the version, a description, a disclaimer, and
 * Citation and OK buttons. The constructor places each widget at its design position and then
 * calls Form_Load. Form_Load fills in the texts. Wrapped text may need more room in the running
 * font, so it measures the description and moves the rule, the disclaimer and both buttons down by
 * one shared amount before fixing the dialog's size. Citation opens the citations form modally
 * over this box. StartSysInfo finds a system information tool through GetKeyValue's registry reads
 * and starts it detached, or reports that none can be run.
 */
#include "main/window/frmAbout.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <algorithm>

#include "main/window/CitationsForm.h"
#include "main/window/CoreVersion.h"
#include "parameters/DialogSupport.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"

namespace {

using dialogs::Px;
using dialogs::TwipRect;

// The texts break their lines with a carriage return alone; a label needs a line feed.
QString Shown(const std::string& text) {
  // Every carriage return becomes a line feed, so a "\r\r" pair leaves one blank line between
  // paragraphs.
  return QString::fromStdString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// A fish above a line of waves, drawn rather than shipped as a file.
QPixmap Picture() {
  // The pixmap's size comes from Px, but the fish is drawn at fixed pixel coordinates from the top
  // left; only the waves follow the pixmap's width.
  QPixmap picture(Px(2370), Px(1695));
  picture.fill(QColor(224, 236, 244));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(30, 70, 110), 2));
  painter.setBrush(QColor(90, 140, 180));
  painter.drawEllipse(QRectF(30, 30, 80, 40));
  QPainterPath tail;
  tail.moveTo(108, 50);
  tail.lineTo(135, 30);
  tail.lineTo(135, 70);
  tail.closeSubpath();
  painter.drawPath(tail);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QRectF(44, 42, 8, 8));
  painter.setBrush(Qt::NoBrush);
  for (int row = 0; row < 2; ++row) {
    QPainterPath wave;
    const double y = 88 + row * 10;
    wave.moveTo(8, y);
    // Each pass adds one 24-pixel wave: a curve rising 5 pixels above the line, then one falling 5
    // below it. The two rows sit 10 pixels apart, at y 88 and 98.
    for (int x = 8; x < picture.width() - 8; x += 24) {
      wave.quadTo(x + 6, y - 5, x + 12, y);
      wave.quadTo(x + 18, y + 5, x + 24, y);
    }
    painter.drawPath(wave);
  }
  return picture;
}

}  // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmAbout"));
  setModal(true);
  lblVersion = new QLabel(this);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  lblVersion->setGeometry(TwipRect(2760, 240, 3285, 225));
  picIcon = new QLabel(this);
  picIcon->setObjectName(QStringLiteral("picIcon"));
  picIcon->setPixmap(Picture());
  // The label takes the pixmap's own size, so the Px values in Picture decide how much room the
  // picture occupies.
  picIcon->setGeometry(QRect(QPoint(Px(120), Px(600)), picIcon->pixmap().size()));
  lblDescription = new QLabel(this);
  lblDescription->setObjectName(QStringLiteral("lblDescription"));
  lblDescription->setWordWrap(true);
  lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblDescription->setStyleSheet(QStringLiteral("color: black"));
  Line1 = new QFrame(this);
  Line1->setObjectName(QStringLiteral("Line1"));
  Line1->setFrameShape(QFrame::NoFrame);
  Line1->setAutoFillBackground(true);
  Line1->setStyleSheet(QStringLiteral("background-color: rgb(128, 128, 128)"));
  lblDisclaimer = new QLabel(this);
  lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
  lblDisclaimer->setWordWrap(true);
  lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblDisclaimer->setStyleSheet(QStringLiteral("color: black"));
  cmdCitation = dialogs::Button(this, "cmdCitation", "&Citation", TwipRect(5880, 3240, 1335, 375));
  cmdOK = dialogs::Button(this, "cmdOK", "OK", TwipRect(5880, 3720, 1260, 345));
  // Enter presses OK; Esc closes the box as OK does.
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCitation, &QPushButton::clicked, this, [this] { cmdCitation_Click(); });
  // Called last, because it moves and measures widgets that must all exist by then.
  Form_Load();
}

void frmAbout::Form_Load() {
  const QString title = QCoreApplication::applicationName();
  setWindowTitle(QStringLiteral("About ") + title);
  lblVersion->setText(QStringLiteral("Version ") + QString::fromLatin1(orvanta::Version()));
  lblDescription->setText(Shown(
      std::string("Orvanta is a program for calculating fishery yields and stock ") +
      "biomasses, on an absolute or per-recruit basis, and biological reference " +
      "points associated with these. It allows explicit account to be taken of parameter " +
      "uncertainties and recruitment variability." + "\r\r" +
      "Designed by the Orvanta project team." + "\r" + "Programmed by the Orvanta developers."));
  lblDisclaimer->setText(
      Shown(std::string("Developed by the Orvanta project for fishery scientists and managers.") +
            "\r\r\r" + "Contact: the Orvanta project team."));

  // Qt's fonts may need more room than the box was drawn for: the lower half moves down.
  const int descriptionHeight = std::max(Px(1770), lblDescription->heightForWidth(Px(4485)));
  lblDescription->setGeometry(Px(2760), Px(840), Px(4485), descriptionHeight);
  // QRect::bottom is top plus height minus one. With the 8-pixel gap, a description ending at 200
  // against a rule at 192 gives shift 16; one ending at 184 or above gives 0 and keeps the design
  // layout.
  const int shift = std::max(0, lblDescription->geometry().bottom() + 8 - Px(2880));
  Line1->setGeometry(Px(240), Px(2880) + shift, Px(8880) - Px(240), 1);
  const int disclaimerHeight = std::max(Px(1305), lblDisclaimer->heightForWidth(Px(3870)));
  lblDisclaimer->setGeometry(Px(240), Px(3000) + shift, Px(3870), disclaimerHeight);
  cmdCitation->move(cmdCitation->x(), cmdCitation->y() + shift);
  cmdOK->move(cmdOK->x(), cmdOK->y() + shift);
  // The height reaches Px(150) below whichever ends lower, the disclaimer or OK, and never drops
  // under the design height Px(4455).
  const int bottom = std::max(lblDisclaimer->geometry().bottom(), cmdOK->geometry().bottom());
  setFixedSize(Px(7395), std::max(Px(4455), bottom + Px(150)));
}

void frmAbout::cmdCitation_Click() {
  CitationsForm citation(this);
  platform::RunModal(citation);
}

bool frmAbout::GetKeyValue(platform::RegistryRoot Root, const std::string& KeyPath,
                           const std::string& ValueName, std::string& Result) {
  const std::optional<std::string> value = platform::RegistryValue(Root, KeyPath, ValueName);
  if (!value) {
    Result.clear();
    return false;
  }
  // The text is cut at its first NUL. When there is none, find gives npos and substr keeps the
  // whole string.
  Result = value->substr(0, value->find('\0'));
  return true;
}

void frmAbout::StartSysInfo() {
  using platform::RegistryRoot;
  try {
    std::string path;
    // The first key's value is used as read. Only the second key's value is joined with the file
    // name and checked on disk, and a missing file empties the path.
    if (!GetKeyValue(RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
                     "PATH", path)) {
      if (GetKeyValue(RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location",
                      "MSINFO", path)) {
        path += "\\MSINFO32.EXE";
        if (!QFileInfo::exists(QString::fromStdString(path))) path.clear();
      }
    }
    // A path that fails to start ends at the message, just as an empty one does.
    if (!path.empty() && QProcess::startDetached(QString::fromStdString(path), {})) return;
  } catch (...) {
    // Any failure ends in the message below.
  }
  platform::MsgBox("System Information Is Unavailable At This Time", platform::box::OkOnly,
                   QCoreApplication::applicationName().toStdString());
}
