#pragma once
#include <cstddef>
#include <string>

// Texts are UTF-8: widths and positions count characters, not bytes.
namespace utf8 {

// True for the first byte of a character, false for a continuation byte.
bool StartsCharacter(char byte);

std::size_t CharacterCount(const std::string& text);

}  // namespace utf8
