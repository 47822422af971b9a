#pragma once
#include <string>

namespace texttrim {

// The text without its leading and trailing blanks; `blanks` lists the characters that count.
std::string Trimmed(const std::string& text, const char* blanks = " ");

}  // namespace texttrim
