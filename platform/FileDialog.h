#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct FileDialogRequest {
  bool save = false;
  std::string title;
  std::string filter;   // "All Files (*.*)|*.*|Text Files (*.txt)|*.txt"
  int filterIndex = 1;  // counted from 1
  std::string initialName;
  std::string initialDir;
  std::string defaultExt;
  bool mustExist = false;        // open: the file must exist
  bool overwritePrompt = false;  // save: ask before replacing a file
};

struct FileDialogResult {
  bool cancelled = true;
  std::string fileName;
  int filterIndex = 1;
};

// A request that names no folder opens where the file last chosen in a file dialog of this run
// was.
FileDialogResult ShowFileDialog(const FileDialogRequest& request);

// The folder of the file last chosen in a file dialog of this run; empty before any.
std::string LastChosenFolder();
// The examples folder beside the program; empty when there is none.
std::string ExamplesFolder();

// Test seams: the folder taken for the program's own, or the real one again with an empty text;
// and a run in which no file was chosen yet.
void SetProgramFolderForTesting(const std::string& folder);
void ForgetChosenFolderForTesting();

// "Name|pattern|Name|pattern" as (name, pattern) pairs.
std::vector<std::pair<std::string, std::string>> ParseFilter(const std::string& filter);

// Test seam: the responder answers every file dialog. Returns the previous one.
using FileDialogResponder = std::function<FileDialogResult(const FileDialogRequest&)>;
FileDialogResponder SetFileDialogResponder(FileDialogResponder responder);

}  // namespace platform
