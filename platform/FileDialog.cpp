/*
 * Shows open and save dialogs: ShowFileDialog takes the folder last chosen when the request names
 * none, Shown answers through the installed responder or a QFileDialog, and Remembered keeps the
 * folder of an accepted file. The responder, the remembered folder and the program folder set for
 * tests are shared statics. Without a responder, in testing mode or without a QApplication, the
 * request's title goes to standard error and a cancelled result comes back. Filters in
 * "name|pattern" form are parsed by ParseFilter and turned into Qt entries.
 */
#include "platform/FileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <iostream>

#include "platform/Testing.h"

namespace platform {
namespace {

FileDialogResponder& Responder() {
  static FileDialogResponder responder;
  return responder;
}

// "Text Files (*.txt)" with pattern "*.txt;*.csv" becomes "Text Files (*.txt *.csv)".
QString QtFilterEntry(const std::string& name, const std::string& pattern) {
  QString patterns = QString::fromStdString(pattern);
  patterns.replace(QChar(';'), QChar(' '));
  // "*.*" would match only names with a dot; "*" matches every file.
  if (patterns.trimmed() == QStringLiteral("*.*")) patterns = QStringLiteral("*");
  QString label = QString::fromStdString(name);
  const int paren = label.indexOf(QChar('('));
  // The label's own bracketed patterns are dropped for the real ones; a name starting with '('
  // stays whole.
  if (paren > 0) label = label.left(paren).trimmed();
  return label + QStringLiteral(" (") + patterns + QStringLiteral(")");
}

std::string& ChosenFolder() {
  static std::string folder;
  return folder;
}

std::string& ProgramFolderForTesting() {
  static std::string folder;
  return folder;
}

FileDialogResult Remembered(FileDialogResult result) {
  // A cancelled result or an empty name keeps the folder remembered earlier.
  if (!result.cancelled && !result.fileName.empty()) {
    ChosenFolder() =
        QFileInfo(QString::fromStdString(result.fileName)).absolutePath().toStdString();
  }
  return result;
}

FileDialogResult Shown(const FileDialogRequest& request) {
  if (Responder()) return Responder()(request);
  FileDialogResult result;
  // A cancelled result carries the request's filter index back.
  result.filterIndex = request.filterIndex;
  if (TestingMode() || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    std::cerr << "[file dialog without responder] " << request.title << '\n';
    return result;
  }
  QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(request.title));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save
                         ? QFileDialog::AnyFile
                         : (request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
  if (!request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters;
  for (const auto& [name, pattern] : ParseFilter(request.filter)) {
    filters << QtFilterEntry(name, pattern);
  }
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // Index counted from 1; a value out of range selects the first filter: index 2 of 3 gives
    // filters[1].
    const int index = request.filterIndex >= 1 && request.filterIndex <= filters.size()
                          ? request.filterIndex - 1
                          : 0;
    dialog.selectNameFilter(filters[index]);
  }
  if (!request.defaultExt.empty())
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExt));
  if (!request.initialDir.empty()) dialog.setDirectory(QString::fromStdString(request.initialDir));
  if (!request.initialName.empty()) dialog.selectFile(QString::fromStdString(request.initialName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return result;
  result.cancelled = false;
  result.fileName = dialog.selectedFiles().first().toStdString();
  // The filter in use is mapped back to a 1-based index; if it is not found, the request's index
  // stays.
  const int chosen = filters.indexOf(dialog.selectedNameFilter());
  if (chosen >= 0) result.filterIndex = chosen + 1;
  return result;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ParseFilter(const std::string& filter) {
  std::vector<std::pair<std::string, std::string>> entries;
  std::vector<std::string> parts;
  std::string current;
  for (char c : filter) {
    if (c == '|') {
      parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  // Without this, the text after the last '|' would be lost; an empty filter yields no part at
  // all.
  if (!filter.empty()) parts.push_back(current);
  // An unpaired last part is dropped: "A|*.a|B" gives the single pair (A, *.a).
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
    entries.emplace_back(parts[i], parts[i + 1]);
  return entries;
}

FileDialogResult ShowFileDialog(const FileDialogRequest& request) {
  // A request with its own folder, or any request before a file was chosen, goes on unchanged.
  if (!request.initialDir.empty() || ChosenFolder().empty()) return Remembered(Shown(request));
  FileDialogRequest where = request;
  where.initialDir = ChosenFolder();
  return Remembered(Shown(where));
}

std::string LastChosenFolder() { return ChosenFolder(); }

std::string ExamplesFolder() {
  QString program = QString::fromStdString(ProgramFolderForTesting());
  // The folder set for tests wins over the application's own.
  if (program.isEmpty() && QCoreApplication::instance() != nullptr) {
    program = QCoreApplication::applicationDirPath();
  }
  if (program.isEmpty()) return {};
  const QString examples = QDir(program).filePath(QStringLiteral("examples"));
  return QFileInfo(examples).isDir() ? examples.toStdString() : std::string();
}

void SetProgramFolderForTesting(const std::string& folder) { ProgramFolderForTesting() = folder; }
void ForgetChosenFolderForTesting() { ChosenFolder().clear(); }

// Returning the previous responder lets a test put it back.
FileDialogResponder SetFileDialogResponder(FileDialogResponder responder) {
  FileDialogResponder previous = std::move(Responder());
  Responder() = std::move(responder);
  return previous;
}

}  // namespace platform
