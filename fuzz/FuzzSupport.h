#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// The sanitizer's settings of the process, read before main. FuzzSupport.cpp holds those of most
// targets; a target whose inputs allocate little defines its own.
extern "C" const char* OrvantaFuzzAsanOptions();

// What every fuzz target shares: a headless program whose boxes and dialogs answer themselves,
// files in a folder of the process's own, and one rule for what counts as a finding. The
// program's numbered errors are answers, not findings; any other exception, trapped or not,
// stops the run with a report so that libFuzzer keeps the input.
namespace fuzzsupport {

// Once per process, from LLVMFuzzerInitialize.
void Start();

// Runs the work of one input. A numbered error that escapes it is fine.
void Run(const std::function<void()>& body);

// The process's own folder, made at Start and emptied at exit.
const std::string& Folder();
std::string FileIn(const std::string& name);
void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size);

// The leading bytes of an input as small numbers; a missing byte reads as 0.
class Header {
 public:
  Header(const std::uint8_t* data, std::size_t size, std::size_t length);
  int Byte(std::size_t index) const;
  // The bytes after the header.
  const std::uint8_t* Rest() const { return rest_; }
  std::size_t RestSize() const { return restSize_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  const std::uint8_t* rest_;
  std::size_t restSize_;
};

}  // namespace fuzzsupport
