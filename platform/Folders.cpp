#include "platform/Folders.h"

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <memory>

namespace platform {
namespace {
std::optional<std::string>& Override() {
  static std::optional<std::string> folder;
  return folder;
}

constexpr char kTempPrefix[] = "orvanta-";

// Whether a process of that number still runs (or runs under another user).
bool ProcessRuns(long long pid) {
  if (pid <= 0 || pid != static_cast<pid_t>(pid)) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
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
    // The process number in the name lets a later start remove what an ended process left.
    folder = std::make_unique<QTemporaryDir>(
        QDir::tempPath() + QStringLiteral("/") + QString::fromLatin1(kTempPrefix) +
        QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX"));
  }
  return folder->path().toStdString();
}

int RemoveStaleTempFolders(const std::optional<std::string>& under) {
  const QDir root(under ? QString::fromStdString(*under) : QDir::tempPath());
  int removed = 0;
  const QFileInfoList entries =
      root.entryInfoList({QString::fromLatin1(kTempPrefix) + QStringLiteral("*-*")},
                         QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QFileInfo& entry : entries) {
    // Only real folders of this user, never what a link points to.
    if (entry.isSymLink() || !entry.isDir() || entry.ownerId() != ::getuid()) continue;
    const QString pidText = entry.fileName()
                                .mid(static_cast<int>(sizeof kTempPrefix) - 1)
                                .section(QLatin1Char('-'), 0, 0);
    bool ok = false;
    const long long pid = pidText.toLongLong(&ok);
    if (!ok || ProcessRuns(pid)) continue;
    if (QDir(entry.absoluteFilePath()).removeRecursively()) ++removed;
  }
  return removed;
}

void SetDriveCRootForTesting(std::optional<std::string> folder) { Override() = std::move(folder); }

}  // namespace platform
