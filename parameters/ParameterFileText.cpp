#include "parameters/ParameterFileText.h"

#include <cmath>
#include <cstdint>

#include "errors/RaisedError.h"
#include "parameters/FileSyntax.h"
#include "parameters/TextTrim.h"

namespace parameterfile {
namespace {

std::string FormatCell(const Value& cell) {
  if (const auto* l = std::get_if<long>(&cell)) return std::to_string(*l);
  if (const auto* d = std::get_if<double>(&cell)) {
    // It would read back as text, not as a number.
    if (!std::isfinite(*d))
      throw RaisedError(6, "Overflow: a number that is not finite cannot be saved");
    return filesyntax::FormatNumber(*d);
  }
  if (const auto* b = std::get_if<bool>(&cell)) return *b ? "#TRUE#" : "#FALSE#";
  if (const auto* s = std::get_if<std::string>(&cell)) {
    if (s->find('"') != std::string::npos) {
      throw RaisedError(100, "A text that contains a double quote cannot be saved: " + *s);
    }
    return "\"" + *s + "\"";
  }
  return "";
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }

bool IsValidUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    int extra = 0;
    std::uint32_t code = 0;
    if (byte < 0x80) {
      ++i;
      continue;
    } else if ((byte & 0xE0) == 0xC0) {
      extra = 1;
      code = byte & 0x1F;
    } else if ((byte & 0xF0) == 0xE0) {
      extra = 2;
      code = byte & 0x0F;
    } else if ((byte & 0xF8) == 0xF0) {
      extra = 3;
      code = byte & 0x07;
    } else {
      return false;
    }
    if (i + extra >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    static constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Windows-1252 at 0x80 to 0x9F; the bytes it leaves undefined keep their Latin-1 meaning.
constexpr std::uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

std::string FormatPair(const Value& key, const Value& value) {
  return FormatCell(key) + "," + FormatCell(value) + "\r\n";
}

std::string ToUtf8(std::string content) {
  if (content.rfind("\xEF\xBB\xBF", 0) == 0) content.erase(0, 3);
  if (IsValidUtf8(content)) return content;
  std::string converted;
  converted.reserve(content.size() + content.size() / 8);
  for (char c : content) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 && byte < 0xA0) {
      AppendUtf8(converted, kCp1252High[byte - 0x80]);
    } else {
      AppendUtf8(converted, byte);
    }
  }
  return converted;
}

std::optional<ItemReader::Item> ItemReader::NextItem() {
  std::size_t& pos = at_.offset;
  if (pos >= text_.size()) return std::nullopt;
  Item item;
  item.startsLine = at_.lineStart;
  while (pos < text_.size() && IsBlank(text_[pos])) ++pos;
  if (pos < text_.size() && text_[pos] == '"') {
    const std::size_t close = text_.find('"', pos + 1);
    const std::size_t end = close == std::string::npos ? text_.size() : close;
    item.value = text_.substr(pos + 1, end - pos - 1);
    pos = close == std::string::npos ? text_.size() : close + 1;
    // Anything between the closing quote and the separator is not part of the item.
    while (pos < text_.size() && !IsSeparator(text_[pos])) ++pos;
  } else {
    const std::size_t start = pos;
    while (pos < text_.size() && !IsSeparator(text_[pos])) ++pos;
    std::string raw = text_.substr(start, pos - start);
    while (!raw.empty() && IsBlank(raw.back())) raw.pop_back();
    if (raw.empty()) {
      item.value = std::monostate{};
    } else if (raw == "#TRUE#") {
      item.value = true;
    } else if (raw == "#FALSE#") {
      item.value = false;
    } else if (std::optional<Value> number = filesyntax::ParseNumber(raw)) {
      item.value = std::move(*number);
    } else {
      item.value = std::move(raw);
    }
  }
  if (pos < text_.size()) {
    const char separator = text_[pos++];
    at_.lineStart = separator != ',';
    if (separator == '\r' && pos < text_.size() && text_[pos] == '\n') ++pos;
  }
  return item;
}

std::optional<Value> ItemReader::Next() {
  std::optional<Item> item = NextItem();
  if (!item) return std::nullopt;
  return std::move(item->value);
}

bool ItemReader::SeekBlock(const std::string& trimmedName, int occurrence) {
  const auto isName = [&](const Item& item) {
    const auto* text = std::get_if<std::string>(&item.value);
    return text != nullptr && texttrim::Trimmed(*text) == trimmedName;
  };

  at_ = Position{};
  int named = 0;
  std::optional<Item> previous;
  while (std::optional<Item> item = NextItem()) {
    if (previous && previous->startsLine && !item->startsLine && isName(*item)) {
      const auto* key = std::get_if<std::string>(&previous->value);
      if (key != nullptr && texttrim::Trimmed(*key) == "Name" && ++named == occurrence) return true;
    }
    previous = std::move(item);
  }
  // A file with name lines for this block but too few of them has no such occurrence.
  if (named > 0) return false;

  at_ = Position{};
  int found = 0;
  while (std::optional<Item> item = NextItem()) {
    if (isName(*item) && ++found == occurrence) return true;
  }
  return false;
}

}  // namespace parameterfile
