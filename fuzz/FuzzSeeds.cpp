/*
 * Writes seed inputs for three fuzz targets into subfolders of the folder named on the command
 * line. Parameter files come from the model's own save, with file dialogs answered by the target
 * path. Result files are a collection's absolute file behind the header that GridOf decodes, and
 * the sample is a fish file behind FishFileFuzz's header. main sets up a headless Qt application
 * and the platform's testing hooks before any writer runs.
 */
#include <QApplication>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "equilibrium/clsFishery.h"
#include "main/model/clsSimpleModel.h"
#include "platform/FileDialog.h"
#include "platform/Folders.h"
#include "platform/MessageBox.h"
#include "platform/Testing.h"
#include "recruitment/SRRKinds.h"
#include "recruitment/clsSRR.h"
#include "results/FishFile.h"
#include "results/FishRecord.h"
#include "results/TempResultFile.h"
#include "results/YieldSeries.h"
#include "results/clsTransientResults.h"
#include "results/clsYPRvFResults.h"
#include "results/clsYieldvFResults.h"

// Writes the seed corpora of the fuzz targets with the program's own writers:
//   OrvantaFuzzSeeds <corpus folder>
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, because the iterator over a failed stream
// starts at its end.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

void Save(clsSimpleModel& model, const fs::path& path) {
  // WriteParameters takes its file name from a file dialog; this responder answers it with path,
  // and each call replaces the last one.
  platform::SetFileDialogResponder([path](const platform::FileDialogRequest&) {
    platform::FileDialogResult result;
    result.cancelled = false;
    result.fileName = path.string();
    return result;
  });
  std::string name = path.string();
  if (model.WriteParameters(name) != SaveOutcome::Saved) {
    std::cerr << "could not save " << path << "\n";
  }
}

void DefaultModel(clsSimpleModel& model) {
  model.SetNothingEntered();
  model.DefaultLinks();
  model.DefaultParameters();
  model.Fishery()->Species("Cod");
  model.Fishery()->Description("Trawl");
}

void ParameterFiles(const fs::path& folder) {
  {
    clsSimpleModel model;
    DefaultModel(model);
    Save(model, folder / "default.txt");
  }
  // One file per entry of srr::Kinds(), named by its type number; for example, type 2 gives
  // srr-2.txt.
  for (const srr::Kind& kind : srr::Kinds()) {
    clsSimpleModel model;
    DefaultModel(model);
    model.SRR()->SRRType(kind.type);
    Save(model, folder / ("srr-" + std::to_string(kind.type) + ".txt"));
  }
  // Every value uncertain: the default set with each value switched, read and saved again so
  // that the file is the program's own.
  std::string text = ReadAll(folder / "default.txt");
  const std::string exact = "\"UseUncertain\",#FALSE#";
  // The search resumes at the replaced position. This only ends because the replacement text does
  // not contain the searched text.
  for (auto at = text.find(exact); at != std::string::npos; at = text.find(exact, at)) {
    text.replace(at, exact.size(), "\"UseUncertain\",#TRUE#");
  }
  // The hand-edited text goes to the temporary folder, so only the copy that the model saves again
  // reaches the corpus.
  const fs::path switched = fs::path(platform::TempFolder()) / "uncertain.txt";
  WriteAll(switched, text);
  clsSimpleModel model;
  model.SetNothingEntered();
  model.DefaultLinks();
  std::string name = switched.string();
  model.ReadParameters(name);
  Save(model, folder / "uncertain.txt");
}

// A value of simulation s, quantity q, level i that looks like a result.
std::vector<double> Values(long s, int q, long levels, long first) {
  // The vector is indexed by level, from 0 to levels, and entries below first stay 0. For example,
  // s=2, q=3, i=4 gives 300+40+3=343.
  std::vector<double> values(static_cast<std::size_t>(levels) + 1, 0.0);
  for (long i = first; i <= levels; ++i) {
    values[static_cast<std::size_t>(i)] = 100.0 * q + 10.0 * static_cast<double>(i) + s * 1.5;
  }
  return values;
}

// The header the result target reads, then the collection's absolute file.
void WriteResult(const fs::path& path, std::uint8_t collection, std::uint8_t levels,
                 const TempResultFile& file) {
  // GridOf reads byte 0 as collection (byte%3) and files (byte/3%3), so collection+6 gives files
  // 2, both. Byte 1 gives 1+2=3 simulations, matching kSimulations. Byte 3 is 61, giving interval
  // 61%21=19 and F 61/21*0.1=0.2.
  const std::uint8_t header[4] = {static_cast<std::uint8_t>(collection + 6), 2, levels,
                                  static_cast<std::uint8_t>(2 * 21 + 19)};
  WriteAll(path, std::string(reinterpret_cast<const char*>(header), 4) + ReadAll(file.Path()));
}

void ResultFiles(const fs::path& folder) {
  // Three simulations over four levels are enough to give every quantity a median and interval.
  constexpr long kSimulations = 3, kLevels = 4;
  // Quantities 1 to 4 of simulation s from level `first` on.
  const auto q = [](long s, int quantity, long first) {
    return Values(s, quantity, kLevels, first);
  };
  // Every yield quantity of simulation s from level `first` on.
  const auto series = [](long s, long first) {
    YieldSeries values;
    for (const YieldQuantity quantity : kYieldQuantities) {
      values[quantity] = Values(s, static_cast<int>(QuantityIndex(quantity)) + 1, kLevels, first);
    }
    return values;
  };
  clsYPRvFResults ypr;
  clsYieldvFResults yield;
  clsTransientResults years;
  ypr.NumFLevels(kLevels);
  yield.NumFLevels(kLevels);
  years.NumYears(kLevels);
  for (long s = 1; s <= kSimulations; ++s) {
    ypr.AppendYPRResults(q(s, 1, 1), q(s, 2, 1), q(s, 3, 1), q(s, 4, 1));
    yield.AppendYieldResults(series(s, 1));
    // Year-by-year results run from year 0 to NumYears, so level 0 is filled too, while the
    // F-curve collections start at level 1.
    years.AppendYieldResults(series(s, 0));
  }
  // The F-curve targets decode byte 2 as 1+byte%40, so 3 gives 4 levels; the year-by-year target
  // uses byte%40, so it gets 4 directly.
  WriteResult(folder / "ypr-v-f.bin", 0, kLevels - 1, ypr.AbsoluteFile());
  WriteResult(folder / "yield-v-f.bin", 1, kLevels - 1, yield.AbsoluteFile());
  WriteResult(folder / "year-by-year.bin", 2, kLevels, years.AbsoluteFile());
}

// A sample of 16 fish a year for years 0 to 3, with ages spread over ten bins.
void FishFiles(const fs::path& folder) {
  constexpr std::int64_t kSampleSize = 16, kYears = 4;
  FishFile::Delete(fishfiles::kSampleFile);
  {
    FishFile file(fishfiles::kSampleFile);
    std::int32_t id = 0;
    for (std::int64_t year = 0; year < kYears; ++year) {
      for (std::int64_t n = 1; n <= kSampleSize; ++n) {
        FishRecord fish;
        fish.ID = ++id;
        // For example, n=3 and year=1 give (21+1)%10+0.25=2.25.
        fish.Age = static_cast<double>((n * 7 + year) % 10) + 0.25;
        fish.Linfinity = 100;
        fish.K = 0.2;
        fish.t0 = -0.5;
        // Length is 100(1-exp(-K(Age-t0))), with K=0.2 and t0=-0.5; age 2.25 gives about 42.3.
        fish.Length = 100 * (1 - std::exp(-0.2 * (fish.Age + 0.5)));
        fish.Alpha = 0.00001;
        fish.Beta = 3;
        fish.Weight = fish.Alpha * std::pow(fish.Length, fish.Beta);
        file.Write(fishfiles::SampleRecord(year, kSampleSize, n), fish);
      }
    }
    file.Close();
  }
  // FishFileFuzz decodes these bytes as sample size 1+15=16, years 1+2=3 and age bins 1+9=10.
  const std::uint8_t header[3] = {kSampleSize - 1, kYears - 2, 9};
  WriteAll(folder / "sample.bin", std::string(reinterpret_cast<const char*>(header), 3) +
                                      ReadAll(FishFile::PathOf(fishfiles::kSampleFile)));
  FishFile::Delete(fishfiles::kSampleFile);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: OrvantaFuzzSeeds <corpus folder>\n";
    return 2;
  }
  // Set before the QApplication is built, which is when Qt reads the platform; this lets it run
  // without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::SetTestingMode(true);
  platform::SetDriveCRootForTesting(platform::TempFolder());
  // Each message box returns its default button at once, so no save waits for a user.
  platform::SetMessageBoxResponder([](const platform::MessageBoxRequest& request) {
    return platform::DefaultButtonResult(request.buttons);
  });
  const fs::path root = argv[1];
  for (const char* target : {"parameter-file", "result-file", "fish-file"}) {
    fs::create_directories(root / target);
  }
  ParameterFiles(root / "parameter-file");
  ResultFiles(root / "result-file");
  FishFiles(root / "fish-file");
  return 0;
}
