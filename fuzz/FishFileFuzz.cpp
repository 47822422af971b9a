#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "main/lengthfreq/clsManagement.h"
#include "main/model/clsSimpleModel.h"
#include "results/FishFile.h"
#include "results/FishRecord.h"
#include "results/LFTables.h"

// Arbitrary bytes as the sample file of a length-frequency run, read as the run reads it: record
// by record and one past the end, cyclically by the model, by the management procedure's catch
// curve year after year, and by the tables built from a sample; then written on. The header:
//   byte 0: sample size (1 to 64); byte 1: years (1 to 8); byte 2: age bins (1 to 30).
namespace {

constexpr std::size_t kHeader = 3;
constexpr const char* kName = "LFSample.tmp";

struct Grid {
  std::int32_t sampleSize = 1;
  std::int32_t years = 1;
  std::int32_t bins = 1;
};

// The catch curve of each year of the sample: the counts by age, the descending limb and the
// estimate of F that the next year's fishing follows.
void ManagementYears(FishFile& file, const Grid& grid) {
  clsManagement management;
  management.NumYears(grid.years);
  management.SampleSize(grid.sampleSize);
  management.AgeFMin(0);
  management.AgeFMax(grid.bins);
  management.AgeFStep(1);
  management.TrueF(0, 0.2);
  management.FileNum(&file);
  for (std::int32_t year = 1; year <= grid.years; ++year) {
    bool failed = false;
    management.ManageF(year, 0, 0, 0, 0.2, 0.2, failed);
    if (failed) return;
  }
}

// Everything built from a sample file as a whole; each table builder over the fish of a run is
// called from here.
void SampleTables(FishFile& file, const Grid& grid) {
  ManagementYears(file, grid);
  // The results window's frequency tables of lengths and of ages, over the same bytes.
  const lftables::RunShape shape{grid.years, grid.sampleSize};
  lftables::BuildFromFile(FishFile::PathOf(kName), shape, lftables::Quantity::Lengths,
                          {0, 1, static_cast<double>(4 * grid.bins)});
  lftables::BuildFromFile(FishFile::PathOf(kName), shape, lftables::Quantity::Ages,
                          {0, 0.5, static_cast<double>(grid.bins)});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzsupport::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzsupport::Header header(data, size, kHeader);
  Grid grid;
  grid.sampleSize = 1 + header.Byte(0) % 64;
  grid.years = 1 + header.Byte(1) % 8;
  grid.bins = 1 + header.Byte(2) % 30;
  fuzzsupport::WriteFile(FishFile::PathOf(kName), header.Rest(), header.RestSize());
  fuzzsupport::Run([&] {
    FishFile file(kName);
    FishRecord fish;
    const FishFile::RecordNumber records = file.Records();
    for (FishFile::RecordNumber n = 1; n <= records + 1; ++n) file.Read(n, fish);
    clsSimpleModel model;
    const auto numFish = static_cast<std::int32_t>(std::max<FishFile::RecordNumber>(records, 1));
    for (std::int32_t k = 0; k < 2 * numFish; ++k) model.LFLoadFish(fish, file, numFish);
    SampleTables(file, grid);
    model.LFSaveFish(fish, file);
    file.Close();
  });
  FishFile::Delete(kName);
  return 0;
}
