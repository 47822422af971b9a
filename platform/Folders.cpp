#include "platform/Folders.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

namespace platform {
namespace {
std::optional<std::string>& Override() {
  static std::optional<std::string> folder;
  return folder;
}
}  // namespace

std::string DriveCRoot() {
  QString folder;
  if (Override()) {
    folder = QString::fromStdString(*Override());
  } else {
    folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    folder = QDir(folder).filePath(QStringLiteral("Orvanta"));
  }
  QDir().mkpath(folder);
  return folder.toStdString();
}

std::string TempFolder() {
  // Held for the process lifetime; QTemporaryDir removes it at exit.
  static std::unique_ptr<QTemporaryDir> folder;
  if (!folder || !folder->isValid()) {
    folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/orvanta-XXXXXX"));
  }
  return folder->path().toStdString();
}

void SetDriveCRootForTesting(std::optional<std::string> folder) { Override() = std::move(folder); }

}  // namespace platform
