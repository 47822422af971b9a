#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "parameters/Value.h"

// The line syntax of parameter files, shared by the block writer and reader.
namespace parameterfile {

// One pair as a line: key, comma, value, CR LF. A text holding a double quote would end early on
// reading and corrupt the rest of the file, so it is refused (error 100).
std::string FormatPair(const Value& key, const Value& value);

// The file's text as UTF-8: a byte-order mark is dropped, and a file that is not valid UTF-8 is
// taken as Windows-1252, the encoding of files written on that platform.
std::string ToUtf8(std::string content);

// Reads items separated by commas and line ends.
class ItemReader {
 public:
  explicit ItemReader(std::string content) : text_(std::move(content)) {}

  // The next item, or nullopt past the end of the file. A quoted text that the file ends in
  // before its closing quote counts as past the end.
  std::optional<Value> Next();
  // Moves past the name of the block: first a line ("Name", name), else any text item equal to
  // the name, both compared without leading and trailing blanks. False when there is neither.
  // `occurrence` counts blocks of the same name from 1, so that a file holding two can be read.
  bool SeekBlock(const std::string& trimmedName, int occurrence = 1);

 private:
  struct Item {
    Value value;
    bool startsLine = false;
  };
  struct Position {
    std::size_t offset = 0;
    bool lineStart = true;
  };
  // Where the next item's text lies, without making a value of it: finding a block passes over
  // every item before it, once for each value read, so that pass must not parse numbers.
  struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool quoted = false;
    bool startsLine = false;
  };
  std::optional<Span> NextSpan();
  std::optional<Item> NextItem();
  // Whether the item is a text equal to `trimmed` without its leading and trailing blanks.
  bool IsText(const Span& item, const std::string& trimmed) const;

  std::string text_;
  Position at_;
};

}  // namespace parameterfile
