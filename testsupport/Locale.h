#pragma once
#include <QLocale>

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

}  // namespace testsupport
