#pragma once
#include <QLocale>
#include <clocale>
#include <string>

namespace testsupport {

// Makes `name` the locale typed numbers are read and shown in, for the life of the object.
class DefaultLocale {
 public:
  explicit DefaultLocale(const char* name) : previous_(QLocale()) {
    QLocale::setDefault(QLocale(QString::fromLatin1(name)));
  }
  ~DefaultLocale() { QLocale::setDefault(previous_); }
  DefaultLocale(const DefaultLocale&) = delete;
  DefaultLocale& operator=(const DefaultLocale&) = delete;

 private:
  QLocale previous_;
};

// Makes `name` the C library's number format (what the window system sets from the
// environment), for the life of the object. Ok() is false when the machine lacks the locale.
class CNumberLocale {
 public:
  explicit CNumberLocale(const char* name) : previous_(std::setlocale(LC_NUMERIC, nullptr)) {
    ok_ = std::setlocale(LC_NUMERIC, name) != nullptr;
  }
  ~CNumberLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
  CNumberLocale(const CNumberLocale&) = delete;
  CNumberLocale& operator=(const CNumberLocale&) = delete;
  bool Ok() const { return ok_; }

 private:
  std::string previous_;
  bool ok_ = false;
};

}  // namespace testsupport
