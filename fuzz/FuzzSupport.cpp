#include "fuzz/FuzzSupport.h"

#include <cxxabi.h>

#include <QApplication>
#include <QTableWidget>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <typeinfo>

#include "errors/RaisedError.h"
#include "errors/TrappedError.h"
#include "platform/FileDialog.h"
#include "platform/Folders.h"
#include "platform/MessageBox.h"
#include "platform/Testing.h"

// Qt's windows allocate large blocks at every input: filling each one and holding a quarter of a
// gigabyte of freed blocks would cost most of the run. Leaks are Qt's caches, not the readers'.
extern "C" __attribute__((weak)) const char* OrvantaFuzzAsanOptions() {
  return "detect_leaks=0:max_malloc_fill_size=0:quarantine_size_mb=64";
}

extern "C" const char* __asan_default_options() { return OrvantaFuzzAsanOptions(); }

namespace fuzzsupport {
namespace {

// The texts the program's own throws of standard exceptions carry; each stands for a numbered
// error (9, 6 or 5) by design. The same types thrown by the library (stoi, at, substr) are not.
constexpr std::array<std::string_view, 15> kOwnTexts = {"Subscript out of range",
                                                        "array element",
                                                        "simulation number",
                                                        "Overflow",
                                                        "Invalid procedure call or argument",
                                                        "Graph set out of range",
                                                        "Graph point out of range",
                                                        "Invalid number of points",
                                                        "Invalid number of sets",
                                                        "Invalid label spacing",
                                                        "Invalid tick spacing",
                                                        "Invalid colour",
                                                        "Invalid axis range",
                                                        "The printer cannot print",
                                                        "The page could not be printed"};

bool OwnText(const char* what) {
  for (std::string_view own : kOwnTexts) {
    if (own == what) return true;
  }
  return false;
}

[[noreturn]] void Finding(const char* type, const char* what) {
  std::fprintf(stderr, "==FUZZ FINDING== %s: %s\n", type, what);
  std::fflush(stderr);
  std::abort();
}

// Judges the exception being handled; call only inside a catch block.
void JudgeCurrentException() {
  // The program's own error, by far the commonest, is told without throwing it again: under the
  // sanitizers every throw costs a system call.
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (type != nullptr && *type == typeid(RaisedError)) return;
  try {
    throw;
  } catch (const RaisedError&) {
  } catch (const std::bad_alloc& e) {
    Finding(typeid(e).name(), e.what());
  } catch (const std::out_of_range& e) {
    if (!OwnText(e.what())) Finding(typeid(e).name(), e.what());
  } catch (const std::overflow_error& e) {
    if (!OwnText(e.what())) Finding(typeid(e).name(), e.what());
  } catch (const std::invalid_argument& e) {
    if (!OwnText(e.what())) Finding(typeid(e).name(), e.what());
  } catch (const std::runtime_error& e) {
    if (!OwnText(e.what())) Finding(typeid(e).name(), e.what());
  } catch (const std::exception& e) {
    Finding(typeid(e).name(), e.what());
  } catch (...) {
    Finding("unknown exception", "");
  }
}

}  // namespace

void Start() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "OrvantaFuzz";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt's own objects outlive any static, and the process ends by exit().
  new QApplication(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvanta"));
  platform::SetTestingMode(true);
  // The error log goes to the process's own folder, not the user's.
  const std::string drive = FileIn("C");
  std::filesystem::create_directories(drive);
  platform::SetDriveCRootForTesting(drive);
  platform::SetMessageBoxResponder([](const platform::MessageBoxRequest& request) {
    return platform::DefaultButtonResult(request.buttons);
  });
  platform::SetFileDialogResponder(
      [](const platform::FileDialogRequest&) { return platform::FileDialogResult{}; });
  SetTrapObserver(JudgeCurrentException);
  // The first text painted loads the fonts, which takes longer than any input may.
  QTableWidget warm(1, 1);
  warm.setItem(0, 0, new QTableWidgetItem(QStringLiteral("0.1234 Yield")));
  warm.show();
  QApplication::processEvents();
  warm.grab();
}

void Run(const std::function<void()>& body) {
  try {
    body();
  } catch (...) {
    JudgeCurrentException();
  }
}

const std::string& Folder() {
  static const std::string folder = platform::TempFolder();
  return folder;
}

std::string FileIn(const std::string& name) {
  return (std::filesystem::path(Folder()) / name).string();
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  // A new file rather than the last input's cut to nothing: ext4 writes a truncated file's data
  // out at once, and the wait for the disk would cost more than the input itself.
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

Header::Header(const std::uint8_t* data, std::size_t size, std::size_t length)
    : data_(data),
      size_(size),
      rest_(size > length ? data + length : data + size),
      restSize_(size > length ? size - length : 0) {}

int Header::Byte(std::size_t index) const { return index < size_ ? data_[index] : 0; }

}  // namespace fuzzsupport
