/*
 * Counts UTF-8 characters by lead bytes: every byte not of the form 10xxxxxx starts one.
 */
#include "errors/Utf8.h"

#include <algorithm>

namespace utf8 {

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

std::size_t CharacterCount(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

}  // namespace utf8
