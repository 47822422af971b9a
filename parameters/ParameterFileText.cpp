/*
 * Writes key-value pairs as comma-separated lines and indexes a whole file's items for reading.
 * IndexedFile converts the content to UTF-8 and splits it into spans, each marked quoted or not
 * and whether it begins a line. It then chains equal texts so FindBlock can find the n-th
 * occurrence of a name, preferring texts that follow a "Name" key. Item turns a span back into a
 * Value by the rules FormatCell writes with.
 */
#include "parameters/ParameterFileText.h"

#include <cmath>
#include <cstdint>

#include "errors/RaisedError.h"
#include "parameters/FileSyntax.h"

namespace parameterfile {
namespace {

// Each kind is written so Item reads it back as a number, boolean, text or empty value; a whole
// double such as 3.0 is written "3" and comes back as long.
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
    // No escape exists: the reader ends a quoted item at the next double quote.
    if (s->find('"') != std::string::npos) {
      throw RaisedError(100, "A text that contains a double quote cannot be saved: " + *s);
    }
    return "\"" + *s + "\"";
  }
  return "";
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }

// Strict check: truncated sequences, overlong forms (C0 80 decodes to 0, below 0x80), surrogates
// and code points past 0x10FFFF all fail.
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
    // The sequence would run past the end; a lone 0xC3 as the last byte gives i + 1 == size.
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

// Inputs here are a byte or a table entry, all below 0x10000, so three bytes at most are needed.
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
  // The byte order mark is dropped first, so a UTF-8 file that carries one passes the check
  // unchanged.
  if (content.rfind("\xEF\xBB\xBF", 0) == 0) content.erase(0, 3);
  if (IsValidUtf8(content)) return content;
  // Content that is not valid UTF-8 is read as Windows-1252, one byte per character; 0xE9 becomes
  // U+00E9, written as C3 A9.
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

IndexedFile::IndexedFile(const std::string& content)
    : text_(ToUtf8(content)), fileSize_(content.size()) {
  const std::size_t size = text_.size();
  std::size_t pos = 0;
  bool lineStart = true;
  while (pos < size) {
    Span item;
    item.startsLine = lineStart;
    while (pos < size && IsBlank(text_[pos])) ++pos;
    if (pos < size && text_[pos] == '"') {
      const std::size_t close = text_.find('"', pos + 1);
      // A file cut inside a text: what is left of it is no value, as if the file ended before it.
      if (close == std::string::npos) break;
      item.quoted = true;
      item.begin = pos + 1;
      item.end = close;
      pos = close + 1;
      // Anything between the closing quote and the separator is not part of the item.
      while (pos < size && !IsSeparator(text_[pos])) ++pos;
    } else {
      item.begin = pos;
      while (pos < size && !IsSeparator(text_[pos])) ++pos;
      item.end = pos;
      while (item.end > item.begin && IsBlank(text_[item.end - 1])) --item.end;
    }
    // A comma keeps the next item on the same line; CR, LF or CR LF start a new one.
    if (pos < size) {
      const char separator = text_[pos++];
      lineStart = separator != ',';
      // CR LF counts as one separator; otherwise the LF would produce an empty item.
      if (separator == '\r' && pos < size && text_[pos] == '\n') ++pos;
    }
    items_.push_back(item);
  }

  for (Chains* chains : {&texts_, &nameLines_}) {
    // Positions are item index plus one, so next needs one slot more than there are items.
    chains->next.resize(items_.size() + 1);
    chains->byText.reserve(items_.size());
  }
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Span& item = items_[i];
    // Only texts are indexed; numbers, booleans and empty items cannot name a block.
    if (!IsText(item)) continue;
    const std::string_view text = Trimmed(item);
    texts_.Add(text, i + 1);
    // A text right after a line-starting "Name" key on its line is also chained in nameLines_; the
    // line Name,"Wind" puts "Wind" in both chains.
    if (i > 0 && !item.startsLine) {
      const Span& key = items_[i - 1];
      if (key.startsLine && IsText(key) && Trimmed(key) == "Name") nameLines_.Add(text, i + 1);
    }
  }
}

void IndexedFile::Chains::Add(std::string_view text, std::size_t position) {
  // The first occurrence starts a chain; each later one is linked from the previous last, so a
  // chain follows file order.
  const auto [found, added] = byText.try_emplace(text, Chain{position, position, 1});
  if (added) return;
  Chain& chain = found->second;
  next[chain.last] = position;
  chain.last = position;
  ++chain.count;
}

// Occurrence 3 follows next twice from the first position; an occurrence below 1 or past the count
// gives nullopt.
std::optional<std::size_t> IndexedFile::Chains::At(const Chain& chain, int occurrence) const {
  if (occurrence < 1 || static_cast<std::size_t>(occurrence) > chain.count) return std::nullopt;
  std::size_t position = chain.first;
  for (int passed = 1; passed < occurrence; ++passed) position = next[position];
  return position;
}

bool IndexedFile::IsText(const Span& item) const {
  if (item.quoted) return true;
  const std::string raw = text_.substr(item.begin, item.end - item.begin);
  // An unquoted item is text only when it is non-empty and is neither a boolean marker nor a
  // number, so unquoted 12 is a number and quoted "12" is text.
  return !raw.empty() && raw != "#TRUE#" && raw != "#FALSE#" && !filesyntax::ParseNumber(raw);
}

// Only spaces are trimmed; this also strips spaces inside the quotes of a quoted item.
std::string_view IndexedFile::Trimmed(const Span& item) const {
  std::size_t first = item.begin;
  std::size_t last = item.end;
  while (first < last && text_[first] == ' ') ++first;
  while (last > first && text_[last - 1] == ' ') --last;
  return std::string_view(text_).substr(first, last - first);
}

std::optional<std::size_t> IndexedFile::FindBlock(const std::string& trimmedName,
                                                  int occurrence) const {
  // When the name follows a Name key anywhere, the plain text chain is not consulted, even if the
  // occurrence is past that chain's count.
  for (const Chains* chains : {&nameLines_, &texts_}) {
    const auto found = chains->byText.find(trimmedName);
    if (found != chains->byText.end()) return chains->At(found->second, occurrence);
  }
  return std::nullopt;
}

// Takes a 0-based index, while the chains store the index plus one, so a position from FindBlock
// reads the item after the matching text.
std::optional<Value> IndexedFile::Item(std::size_t position) const {
  if (position >= items_.size()) return std::nullopt;
  const Span& item = items_[position];
  std::string raw = text_.substr(item.begin, item.end - item.begin);
  if (item.quoted) return Value(std::move(raw));
  // An empty unquoted item reads as an empty Value, while a quoted "" stays an empty text.
  if (raw.empty()) return Value();
  if (raw == "#TRUE#") return Value(true);
  if (raw == "#FALSE#") return Value(false);
  if (std::optional<Value> number = filesyntax::ParseNumber(raw)) return number;
  return Value(std::move(raw));
}

}  // namespace parameterfile
