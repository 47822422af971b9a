#pragma once
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "results/FishRecord.h"
#include "results/frmLFResults.h"

namespace resultstests {

// The fish sampled in slot i (from 1) of a year; an ID of 0 leaves the slot empty.
using SampledFish = std::function<FishRecord(long Year, long i)>;

// A fish of that length and age with the other fields made up from them.
inline FishRecord Fish(std::int32_t id, double length, double age) {
  FishRecord fish;
  fish.ID = id;
  fish.Age = age;
  fish.Length = length;
  fish.Weight = 0.01 * length * length * length;
  fish.Linfinity = 80;
  fish.K = 0.3;
  fish.t0 = -0.5;
  fish.Alpha = 0.01;
  fish.Beta = 3;
  return fish;
}

inline std::vector<unsigned char> SampleBytes(long numYears, long sampleSize,
                                              const SampledFish& fish) {
  std::vector<unsigned char> bytes;
  unsigned char record[fishrecord::kLength];
  for (long Year = 0; Year <= numYears; ++Year) {
    for (long i = 1; i <= sampleSize; ++i) {
      fishrecord::Encode(fish(Year, i), record);
      bytes.insert(bytes.end(), record, record + fishrecord::kLength);
    }
  }
  return bytes;
}

// Writes a sample file as a run leaves it, through the record codec.
inline void WriteSample(const std::string& path, long numYears, long sampleSize,
                        const SampledFish& fish) {
  const std::vector<unsigned char> bytes = SampleBytes(numYears, sampleSize, fish);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// The inputs a run hands to the window, as clsLFResults.Show sets them.
struct LFRun {
  long NumYears = 10;
  long SampleSize = 20;
  std::function<double(long Year)> F = [](long Year) { return 0.1 + 0.01 * Year; };
  double LFMin = 10, LFStep = 5;
  long LFMax = 80;
  double AgeFMin = 0, AgeFStep = 1;
  long AgeFMax = 12;
  std::string LFFileName;  // none when empty

  std::unique_ptr<frmLFResults> Form() const {
    auto form = std::make_unique<frmLFResults>();
    form->SampleSize(SampleSize);
    form->NumYears(NumYears);
    for (long y = 0; y <= NumYears; ++y) form->F(y, F(y));
    form->LFMin(LFMin);
    form->LFStep(LFStep);
    form->LFMax(LFMax);
    form->AgeFMin(AgeFMin);
    form->AgeFMax(AgeFMax);
    form->AgeFStep(AgeFStep);
    if (!LFFileName.empty()) form->LFFileName(LFFileName);
    return form;
  }
};

// A catch whose lengths and ages spread around a mode that grows with the year; years with F 0
// have no catch.
inline SampledFish Catch(const LFRun& run) {
  return [run](long Year, long i) {
    if (run.F(Year) == 0) return FishRecord{};
    // A sum of three evenly spread parts, humped in the middle.
    const auto part = [i](long a, long m) { return static_cast<double>((i * a) % m) / m; };
    const double hump = part(7, 17) + part(11, 19) + part(13, 23);
    return Fish(static_cast<std::int32_t>(Year * run.SampleSize + i), 22.0 + Year + 13.0 * hump,
                1.0 + 2.5 * hump);
  };
}

}  // namespace resultstests
