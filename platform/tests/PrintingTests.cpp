#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/GraphControl.h"
#include "platform/Printing.h"
#include "testsupport/NamedPipe.h"
#include "testsupport/Seams.h"
#include "testsupport/SharedFolder.h"

using namespace platform;

namespace {

// A window with a graph, as the result windows print it.
struct ResultWindow {
  QWidget window;
  GraphControl* graph = new GraphControl;
  ResultWindow() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Yield and biomasses")));
    layout->addWidget(graph);
    graph->NumPoints(5);
    for (int p = 1; p <= 5; ++p) graph->Value(1, p, static_cast<float>(p));
    graph->Draw();
    window.resize(640, 400);
  }
};

// Width and height of each page of a PDF file, from its media boxes.
std::vector<std::pair<double, double>> PageSizes(const std::string& fileName) {
  QFile file(QString::fromStdString(fileName));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName;
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  std::vector<std::pair<double, double>> sizes;
  static const QRegularExpression box(
      QStringLiteral(R"(/MediaBox\s*\[\s*([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s*\])"));
  for (auto it = box.globalMatch(QString::fromLatin1(bytes)); it.hasNext();) {
    const auto m = it.next();
    sizes.emplace_back(m.captured(3).toDouble() - m.captured(1).toDouble(),
                       m.captured(4).toDouble() - m.captured(2).toDouble());
  }
  return sizes;
}

// The widths of the pictures a PDF file holds.
std::vector<int> ImageWidths(const std::string& fileName) {
  QFile file(QString::fromStdString(fileName));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName;
  static const QRegularExpression image(QStringLiteral(R"(/Subtype\s*/Image\s*/Width\s+(\d+))"));
  std::vector<int> widths;
  for (auto it = image.globalMatch(QString::fromLatin1(file.readAll())); it.hasNext();) {
    widths.push_back(it.next().captured(1).toInt());
  }
  return widths;
}

}  // namespace

// Graphs and controls reach the page as drawing: text and lines, no picture of the screen, and a
// file of kilobytes rather than megabytes. A printer printing to a file, as the printer dialog
// gives one, and the PDF file of PrintToFile.
TEST(Printing, AWindowIsPrintedAsDrawingNotAsAPicture) {
  testsupport::TempDir dir;
  ResultWindow result;
  for (const char* caption : {"Absolute biomass", "Fraction of unexploited biomass"}) {
    result.window.layout()->addWidget(new QRadioButton(QString::fromLatin1(caption)));
  }
  result.window.resize(900, 700);

  const std::string printed = dir.File("printer.pdf");
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(printed));
    QPainter painter;
    ASSERT_TRUE(painter.begin(&printer));
    PaintWindow(painter, result.window);
    painter.end();
  }
  const std::string written = dir.File("writer.pdf");
  PrintToFile(written);
  PrintWindowLandscape(result.window);
  PrintToFile(std::nullopt);
  for (const std::string& pdf : {printed, written}) {
    ASSERT_EQ(PageSizes(pdf).size(), 1u) << pdf;
    // Only the style's small decorations come as pictures.
    for (int width : ImageWidths(pdf)) EXPECT_LE(width, 100) << pdf;
    EXPECT_LT(std::filesystem::file_size(pdf), 300u * 1024) << pdf;
  }
}

// The window fills the page, whatever the page's resolution: here 1800 x 1400 of a page of
// 2000 x 1400 dots at 300 dots an inch, and nothing beyond.
TEST(Printing, TheWindowIsScaledToThePage) {
  ResultWindow result;
  result.window.resize(900, 700);
  QImage page(2000, 1400, QImage::Format_RGB32);
  page.setDotsPerMeterX(11811);
  page.setDotsPerMeterY(11811);
  page.fill(Qt::white);
  QPainter painter(&page);
  PaintWindow(painter, result.window);
  painter.end();
  const QColor window = result.window.palette().color(QPalette::Window);
  EXPECT_EQ(page.pixelColor(5, 5), window);
  EXPECT_EQ(page.pixelColor(1795, 1395), window);
  EXPECT_EQ(page.pixelColor(1805, 700), QColor(Qt::white));
}

TEST(Printing, PrintsOneLandscapePageAndPutsTheOrientationBack) {
  testsupport::TempDir dir;
  ResultWindow result;
  PrinterOrientation(orientation::Portrait);

  PrintToFile(dir.File("landscape.pdf"));
  PrintWindowLandscape(result.window);
  EXPECT_EQ(PrinterOrientation(), orientation::Portrait);
  const auto landscape = PageSizes(dir.File("landscape.pdf"));
  ASSERT_EQ(landscape.size(), 1u);
  EXPECT_GT(landscape[0].first, landscape[0].second);

  PrintToFile(dir.File("portrait.pdf"));
  PrintWindow(result.window);
  const auto portrait = PageSizes(dir.File("portrait.pdf"));
  ASSERT_EQ(portrait.size(), 1u);
  EXPECT_LT(portrait[0].first, portrait[0].second);

  // A printer that cannot print reports it, and the orientation is put back all the same.
  PrintToFile(dir.File("no-such-folder/out.pdf"));
  EXPECT_THROW(PrintWindowLandscape(result.window), std::runtime_error);
  EXPECT_EQ(PrinterOrientation(), orientation::Portrait);
  EXPECT_THROW(PrinterOrientation(3), std::invalid_argument);
  PrintToFile(std::nullopt);
}

// The file a print goes to keeps the rule of saves: what is no regular file, named directly or
// through a link, and a link a save would not follow, is refused before anything is opened for
// writing; a file a link of the user's leads to gets the pages, and the link stays.
TEST(Printing, ThePrintersFileIsWrittenAsASaveWritesIt) {
  namespace fs = std::filesystem;
  testsupport::TempDir dir;
  ResultWindow result;
  const testsupport::NamedPipe pipe(dir.File("pipe.pdf"));
  fs::create_symlink("pipe.pdf", dir.File("link.pdf"));
  fs::create_directory(dir.File("folder.pdf"));
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listening, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketName = dir.File("socket.pdf");
  if (socketName.size() >= sizeof address.sun_path) {
    ::close(listening);
    GTEST_SKIP() << "the test folder's name is too long for a socket: " << socketName;
  }
  socketName.copy(address.sun_path, socketName.size());
  ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const std::string mine = dir.File("mine.pdf");
  std::ofstream(mine) << "old";
  fs::create_symlink("mine.pdf", dir.File("mine-link.pdf"));
  std::vector<std::pair<std::string, std::string>> cases = {
      {pipe.Path(), "It is not a regular file but a named pipe."},
      {dir.File("link.pdf"), "It is not a regular file but a named pipe."},
      {dir.File("folder.pdf"), "It is not a regular file but a folder."},
      {socketName, "It is not a regular file but a socket."},
  };
  const testsupport::SharedFolder shared(dir.Path() / "shared");
  if (testsupport::SharedFolder::CanHandOver()) {
    cases.emplace_back(shared.OthersLink("planted.pdf", mine),
                       "It leads through a link that another user put in the shared folder " +
                           shared.Path().string() + ": such a link is not followed.");
  }
  for (const auto& [name, why] : cases) {
    SCOPED_TRACE(name);
    PrintToFile(name);
    try {
      PrintWindowLandscape(result.window);
      ADD_FAILURE() << "printed";
    } catch (const OutputFileRefused& refused) {
      EXPECT_EQ(refused.what(), "The file " + name + " could not be written. " + why);
    }
  }
  PrintToFile(dir.File("mine-link.pdf"));
  PrintWindowLandscape(result.window);
  PrintToFile(std::nullopt);
  ::close(listening);
  EXPECT_FALSE(pipe.Opened());
  EXPECT_TRUE(fs::is_fifo(pipe.Path()));
  EXPECT_TRUE(fs::is_empty(dir.File("folder.pdf")));
  EXPECT_TRUE(fs::is_socket(socketName));
  EXPECT_TRUE(fs::is_symlink(dir.File("mine-link.pdf")));
  EXPECT_EQ(PageSizes(mine).size(), 1u);
  // The names the test made, and nothing beside them.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 7);
}

TEST(Printing, ThePrinterDialogIsAnsweredBySeamOrCancelledInTests) {
  EXPECT_FALSE(ShowPrinterDialog());  // testing mode, nobody to answer
  int asked = 0;
  auto previous = SetPrinterDialogResponder([&] {
    ++asked;
    return true;
  });
  EXPECT_TRUE(ShowPrinterDialog());
  EXPECT_EQ(asked, 1);
  SetPrinterDialogResponder(previous);
}
