#include "platform/Printing.h"

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <iostream>
#include <stdexcept>

#include "platform/Folders.h"
#include "platform/SaveFile.h"
#include "platform/Testing.h"

namespace platform {
namespace {

PrinterDialogResponder& Responder() {
  static PrinterDialogResponder responder;
  return responder;
}

std::optional<std::string>& OutputFile() {
  static std::optional<std::string> file;
  return file;
}

int& Orientation() {
  static int value = orientation::Portrait;
  return value;
}

QPageLayout::Orientation ToQt(int value) {
  return value == orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The printer the user last chose, made at its first use (which asks the print system, so
// printing to a file never makes it); freed with the application.
QPrinter& CurrentPrinter() {
  static QPrinter* printer = nullptr;
  if (printer == nullptr) {
    printer = new QPrinter(QPrinter::HighResolution);
    qAddPostRoutine([] {
      delete printer;
      printer = nullptr;
    });
  }
  printer->setPageOrientation(ToQt(Orientation()));
  return *printer;
}

std::optional<std::string> PdfFile() {
  if (OutputFile() || !TestingMode()) return OutputFile();
  return QDir(QString::fromStdString(TempFolder()))
      .filePath(QStringLiteral("printout.pdf"))
      .toStdString();
}

class RestoreOrientation {
 public:
  RestoreOrientation() : saved_(Orientation()) {}
  ~RestoreOrientation() { Orientation() = saved_; }
  RestoreOrientation(const RestoreOrientation&) = delete;
  RestoreOrientation& operator=(const RestoreOrientation&) = delete;

 private:
  int saved_;
};

void Paint(QPaintDevice& device, QWidget& window) {
  QPainter painter;
  if (!painter.begin(&device)) throw std::runtime_error("The printer cannot print");
  PaintWindow(painter, window);
  if (!painter.end()) throw std::runtime_error("The page could not be printed");
}

[[noreturn]] void NotWritten(const std::string& file, const std::string& reason) {
  throw std::runtime_error("The file " + file + " could not be written: " + reason);
}

// Has `print` write the pages to a working file beside `chosen`, which then replaces it: nothing
// is opened at the chosen name itself, so a pipe there never holds the program up.
void PrintIntoFile(const std::string& chosen, const std::function<void(const QString&)>& print) {
  const SaveDestination destination = SaveDestinationOf(chosen);
  const auto refuse = [&chosen](const std::string& refusal) {
    throw OutputFileRefused("The file " + chosen + " could not be written. " + refusal);
  };
  if (!destination.refusal.empty()) refuse(destination.refusal);
  const WorkingFile working = CreateWorkingFile(destination.file, ".printing");
  if (working.descriptor < 0) {
    NotWritten(chosen, WorkingFileFailure(working));
  }
  ::close(working.descriptor);
  struct RemoveUnlessPut {
    const std::string& name;
    bool put = false;
    ~RemoveUnlessPut() {
      if (!put) ::unlink(name.c_str());
    }
  } cleanUp{working.name};
  print(QString::fromStdString(working.name));
  if (const std::string refusal = SaveRefusal(destination.file); !refusal.empty()) refuse(refusal);
  const std::string reason = ReplaceWithWorkingFile(working.name, destination.file);
  if (!reason.empty()) NotWritten(chosen, reason);
  cleanUp.put = true;
}

// The printer prints to its file for the while of a print, then names the user's file again.
class RestoreOutputFile {
 public:
  explicit RestoreOutputFile(QPrinter& printer)
      : printer_(printer), saved_(printer.outputFileName()) {}
  ~RestoreOutputFile() { printer_.setOutputFileName(saved_); }
  RestoreOutputFile(const RestoreOutputFile&) = delete;
  RestoreOutputFile& operator=(const RestoreOutputFile&) = delete;

 private:
  QPrinter& printer_;
  QString saved_;
};

}  // namespace

// The window at its screen size, scaled to fill the page without distortion. Qt renders a widget
// straight onto a printer through a picture of the screen; recorded as drawing commands first,
// graphs, tables and texts reach the page as lines and glyphs, sharp at any resolution.
void PaintWindow(QPainter& painter, QWidget& window) {
  const QSize size = window.size().expandedTo(QSize(1, 1));
  QPicture drawing;
  QPainter recorder(&drawing);
  window.render(&recorder, QPoint(), QRegion(),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
  recorder.end();
  const QRect page = painter.viewport();
  const double scale = std::min(static_cast<double>(page.width()) / size.width(),
                                static_cast<double>(page.height()) / size.height());
  // A picture keeps its size in inches on any device: the scale is what remains after that.
  const QPaintDevice& device = *painter.device();
  painter.scale(scale * drawing.logicalDpiX() / device.logicalDpiX(),
                scale * drawing.logicalDpiY() / device.logicalDpiY());
  painter.drawPicture(0, 0, drawing);
}

int PrinterOrientation() { return Orientation(); }

void PrinterOrientation(int value) {
  if (value != orientation::Portrait && value != orientation::Landscape) {
    throw std::invalid_argument("Invalid printer orientation");
  }
  Orientation() = value;
}

bool ShowPrinterDialog() {
  if (Responder()) return Responder()();
  if (TestingMode() || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    std::cerr << "[printer dialog without responder]\n";
    return false;
  }
  QPrinter& printer = CurrentPrinter();
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  if (dialog.exec() != QDialog::Accepted) return false;
  Orientation() = printer.pageLayout().orientation() == QPageLayout::Landscape
                      ? orientation::Landscape
                      : orientation::Portrait;
  return true;
}

void PrintWindow(QWidget& window) {
  if (const std::optional<std::string> file = PdfFile()) {
    PrintIntoFile(*file, [&window](const QString& working) {
      QPdfWriter pdf(working);
      pdf.setPageSize(QPageSize(QPageSize::A4));
      pdf.setPageOrientation(ToQt(Orientation()));
      pdf.setResolution(300);
      Paint(pdf, window);
    });
    return;
  }
  QPrinter& printer = CurrentPrinter();
  const QString chosen = printer.outputFileName();
  if (chosen.isEmpty()) {
    Paint(printer, window);
    return;
  }
  PrintIntoFile(chosen.toStdString(), [&printer, &window](const QString& working) {
    const RestoreOutputFile restore(printer);
    printer.setOutputFileName(working);
    Paint(printer, window);
  });
}

void PrintWindowLandscape(QWidget& window) {
  RestoreOrientation restore;
  PrinterOrientation(orientation::Landscape);
  PrintWindow(window);
}

void PrintToFile(std::optional<std::string> pdfFile) { OutputFile() = std::move(pdfFile); }

PrinterDialogResponder SetPrinterDialogResponder(PrinterDialogResponder responder) {
  PrinterDialogResponder previous = std::move(Responder());
  Responder() = std::move(responder);
  return previous;
}

}  // namespace platform
