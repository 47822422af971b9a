/*
 * Writes PNG images of the main window fresh and in use, of the About box and of its citation
 * dialog into the screenshot folder set at build time. WithCaption grabs a widget and puts a drawn
 * title strip above it, and Save creates the folder and checks each image and write. The citation
 * dialog is captured from a handler while it is open.
 */
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QPainter>

#include "equilibrium/clsFishery.h"
#include "main/window/frmAbout.h"
#include "main/window/tests/MainWindowSupport.h"
#include "testsupport/Screenshot.h"

namespace {

using mainwindow::MainWindowTest;

void Save(const QImage& shot, const char* file) {
  const QString folder = QStringLiteral(ORVANTA_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_FALSE(shot.isNull()) << file;
  EXPECT_TRUE(shot.save(folder + QStringLiteral("/") + QString::fromLatin1(file))) << file;
}

// The window with its caption drawn above it: offscreen windows have no title bar.
QImage WithCaption(QWidget& window) {
  const QImage body = testsupport::Grab(window);
  // The strip is 24 pixels tall, so the image is the body's height plus 24; the title is inset 6
  // pixels on each side.
  const int strip = 24;
  QImage shot(body.width(), body.height() + strip, QImage::Format_RGB32);
  shot.fill(QColor(200, 210, 225));
  QPainter painter(&shot);
  painter.drawText(QRect(6, 0, body.width() - 12, strip), Qt::AlignVCenter | Qt::AlignLeft,
                   window.windowTitle());
  painter.drawImage(0, strip, body);
  return shot;
}

// The main window fresh and in use, the About box and the citation box, for a reviewer to see.
TEST_F(MainWindowTest, RendersTheWindowAndItsBoxesToPng) {
  Save(WithCaption(Window()), "frmSimpleModel-fresh.png");
  SaveConsistentSet("hake-trawl.txt");
  Model().Fishery()->Species("Hake");
  Window().UpdateCaption();
  Window().ResultOfShowingForm("Species and description of fishery", 2);
  Save(WithCaption(Window()), "frmSimpleModel-in-use.png");
  // Setting the species and calling UpdateCaption puts the new species in the caption beside the
  // saved file's name.
  EXPECT_EQ(Caption(), "Orvanta software - Hake - hake-trawl.txt");

  frmAbout about;
  about.show();
  Save(WithCaption(about), "frmAbout.png");
  QImage citation;
  // The citation dialog is grabbed inside the handler while it is open, and saved only after the
  // click returns.
  testsupport::OnNextDialog([&](QDialog& dialog) {
    citation = WithCaption(dialog);
    testsupport::Click(dialog, "cmdOK");
  });
  testsupport::Click(about, "cmdCitation");
  Save(citation, "CitationsForm.png");
}

}  // namespace
