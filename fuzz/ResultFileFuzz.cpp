#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "fuzz/ResultFileInputs.h"
#include "platform/FileDialog.h"
#include "results/FCurveResults.h"
#include "results/IntervalWindow.h"
#include "results/ResultFiles.h"
#include "results/ResultWindows.h"
#include "results/YieldSeries.h"
#include "results/clsTransientResults.h"
#include "results/clsYPRvFResults.h"
#include "results/clsYieldvFResults.h"
#include "results/frmFCurveResults.h"
#include "results/frmTransientResults.h"

// Arbitrary bytes as the temporary files of a result collection, read back by its window: the
// tables of both displays, their graphs, another interval and the raw-data export. The input's
// header picks the collection and its grid (fuzz/ResultFileInputs.h).
namespace {

using resultinput::Grid;

void Replace(const TempResultFile& file, const fuzzsupport::Header& header) {
  if (file.FileNumber() == 0) return;
  fuzzsupport::WriteFile(file.Path(), header.Rest(), header.RestSize());
}

// Works every control of the window that reads the files, then leaves it with OK.
bool WorkWindow(IntervalWindow* window, int interval) {
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(window, &activate);
  window->optFractionUnexploited->click();
  if (interval < window->cboProbabilityInterval->count()) {
    window->cboProbabilityInterval->setCurrentIndex(interval);
    Q_EMIT window->cboProbabilityInterval->activated(interval);
  }
  window->optMassInTonnes->click();
  window->cmdSaveData->click();
  window->cmdOK->click();
  return window->mblnOK;
}

// The windows as the collections' openers fill them, worked unshown: painting them, or making the
// grid that shows a table already built, would only measure the widgets.
bool OpenFCurve(const fcurve::FCurveWindow& table, const resultwindows::FCurveWindowData& data,
                int interval) {
  frmFCurveResults form(table);
  form.Fill(data);
  return WorkWindow(&form, interval);
}

bool OpenTransient(const resultwindows::TransientWindowData& data, int interval) {
  frmTransientResults form;
  form.Fill(data);
  return WorkWindow(&form, interval);
}

void ShowFCurve(FCurveResults& results, const Grid& grid, const fuzzsupport::Header& header,
                const std::function<void(const std::vector<double>&)>& appendAbsolute,
                const std::function<void(const std::vector<double>&)>& appendRelative) {
  results.StartF(grid.f);
  results.StepF(0.05);
  results.NumFLevels(grid.levels);
  results.DoResults(true);
  results.NumSimulations(grid.simulations);
  // An append opens a file as a run would; the input then stands in for what the run wrote.
  const std::vector<double> zeros(static_cast<std::size_t>(grid.levels) + 1, 0.0);
  if (grid.absolute) appendAbsolute(zeros);
  if (grid.relative) appendRelative(zeros);
  Replace(results.AbsoluteFile(), header);
  Replace(results.RelativeFile(), header);
  results.Show();
}

void ShowTransient(const Grid& grid, const fuzzsupport::Header& header) {
  clsTransientResults results;
  results.NumYears(grid.levels);
  for (long y = 0; y <= grid.levels; ++y) results.F(y, grid.f + 0.01 * static_cast<double>(y));
  results.DoResults(true);
  results.NumSimulations(grid.simulations);
  const YieldSeries zeros = ZeroSeries(static_cast<std::size_t>(grid.levels) + 1);
  if (grid.absolute) results.AppendYieldResults(zeros);
  if (grid.relative) results.AppendYieldZeroResults(zeros);
  Replace(results.AbsoluteFile(), header);
  Replace(results.RelativeFile(), header);
  results.Show();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzsupport::Start();
  platform::SetFileDialogResponder([](const platform::FileDialogRequest&) {
    platform::FileDialogResult result;
    result.cancelled = false;
    result.fileName = fuzzsupport::FileIn("export.csv");
    return result;
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzsupport::Header header(data, size, resultinput::kHeader);
  const Grid grid = resultinput::GridOf(header);
  auto& windows = resultwindows::Windows();
  windows.YPRvF = [&](const resultwindows::FCurveWindowData& window) {
    return OpenFCurve(fcurve::YPRvFWindow(), window, grid.interval);
  };
  windows.YieldvF = [&](const resultwindows::FCurveWindowData& window) {
    return OpenFCurve(fcurve::YieldvFWindow(), window, grid.interval);
  };
  windows.Transient = [&](const resultwindows::TransientWindowData& window) {
    return OpenTransient(window, grid.interval);
  };
  fuzzsupport::Run([&] {
    if (grid.collection == 0) {
      clsYPRvFResults results;
      ShowFCurve(
          results, grid, header,
          [&](const std::vector<double>& z) { results.AppendYPRResults(z, z, z, z); },
          [&](const std::vector<double>& z) { results.AppendYPRZeroResults(z, z, z, z); });
    } else if (grid.collection == 1) {
      clsYieldvFResults results;
      ShowFCurve(
          results, grid, header,
          [&](const std::vector<double>& z) { results.AppendYieldResults(ZeroSeries(z.size())); },
          [&](const std::vector<double>& z) {
            results.AppendYieldZeroResults(ZeroSeries(z.size()));
          });
    } else {
      ShowTransient(grid, header);
    }
  });
  return 0;
}
