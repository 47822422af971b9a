#pragma once
#include <cstdint>

// One simulated fish as the length-frequency work files hold it.
struct FishRecord {
  std::int32_t ID = 0;  // 0 in an empty sample slot
  double Age = 0;
  double Length = 0;
  double Weight = 0;
  double Linfinity = 0;
  double K = 0;
  double t0 = 0;
  double Alpha = 0;
  double Beta = 0;
};

namespace fishrecord {

// On disk a record is packed: the first real follows the identifier directly, so it is 68 bytes,
// not the 72 of the struct in memory.
inline constexpr int kLength = 68;

// The record's 68 little-endian bytes, field by field, and back.
void Encode(const FishRecord& fish, unsigned char* bytes);
FishRecord Decode(const unsigned char* bytes);

}  // namespace fishrecord
