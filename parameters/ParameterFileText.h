#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "parameters/Value.h"

// The line syntax of parameter files, shared by the block writer and reader.
namespace parameterfile {

// One pair as a line: key, comma, value, CR LF. A text holding a double quote would end early on
// reading and corrupt the rest of the file, so it is refused (error 100).
std::string FormatPair(const Value& key, const Value& value);

// The file's text as UTF-8: a byte-order mark is dropped, and a file that is not valid UTF-8 is
// taken as Windows-1252, the encoding of files written on that platform.
std::string ToUtf8(std::string content);

// A parameter file read once: its items in order, separated by commas and line ends, and where
// each text that may name a block stands, so that finding a block does not pass over the file
// again for every value read.
class IndexedFile {
 public:
  // `content` as the file holds it.
  explicit IndexedFile(const std::string& content);
  IndexedFile(const IndexedFile&) = delete;
  IndexedFile& operator=(const IndexedFile&) = delete;

  // The file's length in bytes.
  std::size_t FileSize() const { return fileSize_; }
  // Where the item after the name of the block stands: first a line ("Name", name), else any
  // text item equal to the name, both compared without leading and trailing blanks. nullopt when
  // there is neither. `occurrence` counts blocks of the same name from 1, so that a file holding
  // two can be read; a file with name lines for the block but too few of them has none.
  std::optional<std::size_t> FindBlock(const std::string& trimmedName, int occurrence = 1) const;
  // The item at `position`, or nullopt past the end of the file. A quoted text that the file
  // ends in before its closing quote counts as past the end.
  std::optional<Value> Item(std::size_t position) const;

 private:
  struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool quoted = false;
    bool startsLine = false;
  };
  // Whether the item reads as a text rather than nothing, a truth value or a number.
  bool IsText(const Span& item) const;
  // The item's text without its leading and trailing blanks.
  std::string_view Trimmed(const Span& item) const;

  std::string text_;
  std::size_t fileSize_ = 0;
  std::vector<Span> items_;
  // The positions that follow the items holding one text, chained in file order: each position's
  // successor is found at that position in the chain's `next` array, so that indexing a file
  // takes a few allocations rather than one for every text in it.
  struct Chain {
    std::size_t first = 0;
    std::size_t last = 0;
    std::size_t count = 0;
  };
  struct Chains {
    std::unordered_map<std::string_view, Chain> byText;
    std::vector<std::size_t> next;
    void Add(std::string_view text, std::size_t position);
    // The `occurrence`-th position of the chain, counted from 1; none where the chain is shorter.
    std::optional<std::size_t> At(const Chain& chain, int occurrence) const;
  };
  // For each trimmed text: the positions after the name lines that hold it, and after every
  // item that holds it.
  Chains nameLines_;
  Chains texts_;
};

}  // namespace parameterfile
