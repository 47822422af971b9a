#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QWidget>
#include <stdexcept>

#include "platform/GraphControl.h"
#include "platform/Printing.h"
#include "testsupport/Seams.h"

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

}  // namespace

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
