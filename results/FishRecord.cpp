/*
 * Packs a fish record into its 68-byte on-disk form and unpacks it again. Each helper moves the
 * caller's pointer forward, so consecutive calls lay the fields end to end: a 4-byte identifier,
 * then eight reals of 8 bytes each.
 */
#include "results/FishRecord.h"

#include <cstring>
#include <initializer_list>

namespace fishrecord {
namespace {

// Writes the least significant byte first, so 0x01020304 over 4 bytes becomes 04 03 02 01.
void PutWord(std::uint64_t word, int size, unsigned char*& at) {
  for (int i = 0; i < size; ++i) *at++ = static_cast<unsigned char>(word >> (8 * i));
}

std::uint64_t TakeWord(int size, const unsigned char*& at) {
  std::uint64_t word = 0;
  for (int i = 0; i < size; ++i) word |= static_cast<std::uint64_t>(*at++) << (8 * i);
  return word;
}

void PutReal(double value, unsigned char*& at) {
  std::uint64_t word = 0;
  // memcpy copies the double's exact bit pattern into the integer without breaking aliasing rules.
  std::memcpy(&word, &value, sizeof word);
  PutWord(word, 8, at);
}

double TakeReal(const unsigned char*& at) {
  const std::uint64_t word = TakeWord(8, at);
  double value = 0;
  std::memcpy(&value, &word, sizeof value);
  return value;
}

}  // namespace

void Encode(const FishRecord& fish, unsigned char* bytes) {
  PutWord(static_cast<std::uint32_t>(fish.ID), 4, bytes);
  // Encode and Decode must list the fields in the same order, because nothing in the bytes marks
  // which field is which.
  for (double value : {fish.Age, fish.Length, fish.Weight, fish.Linfinity, fish.K, fish.t0,
                       fish.Alpha, fish.Beta}) {
    PutReal(value, bytes);
  }
}

FishRecord Decode(const unsigned char* bytes) {
  FishRecord fish;
  // Going through uint32 keeps a negative identifier's bit pattern: -1 is written as FF FF FF FF
  // and read back as -1.
  fish.ID = static_cast<std::int32_t>(static_cast<std::uint32_t>(TakeWord(4, bytes)));
  for (double* field : {&fish.Age, &fish.Length, &fish.Weight, &fish.Linfinity, &fish.K, &fish.t0,
                        &fish.Alpha, &fish.Beta}) {
    *field = TakeReal(bytes);
  }
  return fish;
}

}  // namespace fishrecord
