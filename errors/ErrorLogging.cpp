#include "errors/ErrorLogging.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <mutex>

#include "errors/ErrorCapture.h"
#include "errors/RaisedError.h"
#include "platform/Clock.h"
#include "platform/Folders.h"

namespace ErrorLogging {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPrefix = "ORVANTAERROR";
constexpr const char* kExtension = ".TXT";
constexpr int kMaxRetries = 5;

// Retries of the current step while the file is busy; guarded by the log's lock.
short gRetries = 0;

// Simulations may run on several threads: one writer at a time keeps every line whole and the
// clean-up of old logs from racing itself.
std::mutex& LogLock() {
  static std::mutex lock;
  return lock;
}

// Runs one step; a busy file is retried at once up to five times, any other failure skips it.
void Attempt(const std::function<bool()>& step) {
  while (true) {
    errno = 0;
    bool done = false;
    try {
      done = step();
    } catch (...) {
      done = false;
    }
    if (done) return;
    if ((errno == EBUSY || errno == ETXTBSY) && gRetries < kMaxRetries) {
      ++gRetries;
      continue;
    }
    gRetries = 0;
    return;
  }
}

bool IsLogName(const std::string& name) {
  const std::string prefix = kPrefix;
  const std::string extension = kExtension;
  if (name.size() != prefix.size() + 4 + extension.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
    if (i < prefix.size()) {
      if (c != prefix[i]) return false;
    } else if (i >= prefix.size() + 4 && c != extension[i - prefix.size() - 4]) {
      return false;
    }
  }
  return true;
}

long LocalDayOfFile(const fs::path& file, bool& ok) {
  struct stat info {};
  ok = ::stat(file.c_str(), &info) == 0;
  if (!ok) return 0;
  std::tm local{};
  localtime_r(&info.st_mtime, &local);
  return platform::DayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void RemoveOldLogs(const fs::path& folder, long today) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path file = it->path();
    if (!IsLogName(file.filename().string())) continue;
    Attempt([&] {
      bool ok = false;
      const long day = LocalDayOfFile(file, ok);
      if (!ok) return false;
      if (today - day <= 7) return true;
      std::error_code removeError;
      return fs::remove(file, removeError);
    });
  }
}

std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// The text with every line break and other control character written visibly, so that a name
// holding one (Linux allows a line break in a file name) keeps its entry on one line: "\n", "\r",
// "\t", else "\xNN"; the control characters of Unicode beyond ASCII, among them its line and
// paragraph separators, as "\uNNNN".
std::string OnOneLine(const std::string& text) {
  std::string line;
  line.reserve(text.size());
  const auto escape = [&line](const char* format, unsigned value) {
    char written[16];
    std::snprintf(written, sizeof written, format, value);
    line += written;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto next = [&](std::size_t k) {
      return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
    };
    if (byte == '\n') {
      line += "\\n";
    } else if (byte == '\r') {
      line += "\\r";
    } else if (byte == '\t') {
      line += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      escape("\\x%02X", byte);
    } else if (byte == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) {
      escape("\\u%04X", next(1));  // U+0080 to U+009F, next line among them
      ++i;
    } else if (byte == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9)) {
      escape("\\u%04X", 0x2000u + (next(2) - 0x80u));
      i += 2;
    } else {
      line += static_cast<char>(byte);
    }
  }
  return line;
}

}  // namespace

std::string ErrorLogLine(long Number, const std::string& Description, const std::string& Title,
                         const std::string& dateAndTime) {
  const long long n = static_cast<long long>(Number) - ObjectErrorBase;
  const bool own = n > 0 && n < 65535;
  const long long written = own ? n : Number;
  // Appended piece by piece: a temporary built from a conditional literal trips GCC's
  // overlap analysis in optimised builds.
  std::string line;
  if (written >= 0) line += ' ';
  line += std::to_string(written);
  line += ' ';
  line += own ? "Pelagon Error" : "System Error";
  line += OnOneLine(Description);
  line += OnOneLine(Title);
  line += dateAndTime;
  return line;
}

std::string TodaysLogPath() {
  const platform::LocalDateTime now = platform::Now();
  const fs::path folder = platform::DriveCRoot();
  return (folder / (std::string(kPrefix) + TwoDigits(now.day) + TwoDigits(now.month) + kExtension))
      .string();
}

namespace {

// Whether the file is empty or ends with a line end; a file that cannot be read counts as ended.
bool EndsWithLineEnd(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || info.st_size == 0) return true;
  char last = '\n';
  return ::pread(fd, &last, 1, info.st_size - 1) != 1 || last == '\n';
}

// Appends the entry in one write where the system allows, so that it is never interleaved with
// another process's entry. A disk that fills up may still cut it short: the next entry then ends
// that line first, so that it starts a line of its own.
void AppendEntry(int fd, const std::string& line) {
  std::string entry;
  if (!EndsWithLineEnd(fd)) entry = "\r\n";
  entry += line;
  entry += "\r\n";
  const char* rest = entry.data();
  std::size_t left = entry.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, rest, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // the rest of the entry is lost
    rest += written;
    left -= static_cast<std::size_t>(written);
  }
}

// Writes one line stamped `dateAndTime`, or the current time when that is empty.
void WriteLine(long Number, const std::string& Description, const std::string& Title,
               const std::string& dateAndTime) {
  std::lock_guard<std::mutex> hold(LogLock());
  gRetries = 0;
  try {
    const platform::LocalDateTime now = platform::Now();
    const fs::path path = TodaysLogPath();
    RemoveOldLogs(path.parent_path(), platform::DayNumber(now.year, now.month, now.day));
    const std::string stamp = dateAndTime.empty()
                                  ? platform::ShortDate(now) + " " + platform::TimeOfDay(now)
                                  : dateAndTime;
    const std::string line = ErrorLogLine(Number, Description, Title, stamp);
    Attempt([&] {
      const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
      if (fd < 0) return false;
      // Once the file is open the step is done: a retry could write part of the entry twice.
      AppendEntry(fd, line);
      ::close(fd);
      return true;
    });
  } catch (...) {
    // The log is best effort: a line that cannot be written is lost, never the caller's work.
  }
}

}  // namespace

void WriteErrorLog(long Number, const std::string& Description, const std::string& Title) {
  if (errors::ErrorCapture* capture = errors::CurrentErrorCapture()) {
    // Stamped when written: a worker thread reads no clock and no locale.
    try {
      capture->Add({Number, Description, Title, ""});
    } catch (...) {
      // Best effort, as the log itself.
    }
    return;
  }
  WriteLine(Number, Description, Title, "");
}

void WriteCapturedLine(const errors::CapturedLogLine& line) {
  WriteLine(line.Number, line.Description, line.Title, line.DateAndTime);
}

}  // namespace ErrorLogging
