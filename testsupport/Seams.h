#pragma once
#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/FileDialog.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"

class QDialog;
class QWidget;

namespace testsupport {

// A fresh folder removed at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The recorders below each put back the responder they replaced when they end, so none may be
// copied or reassigned: that would put back the wrong one and leave its own for the next test.

// Records every message box and answers from a queue, then with `fallback` (0: the default button).
class MessageBoxes {
 public:
  MessageBoxes();
  ~MessageBoxes();
  MessageBoxes(const MessageBoxes&) = delete;
  MessageBoxes& operator=(const MessageBoxes&) = delete;
  void Answer(int code) { answers_.push_back(code); }
  void SetFallback(int code) { fallback_ = code; }
  const std::vector<platform::MessageBoxRequest>& Shown() const { return shown_; }
  std::size_t Count() const { return shown_.size(); }
  // The last box shown; without one the test fails and an empty request stands in.
  const platform::MessageBoxRequest& Last() const;

 private:
  std::vector<platform::MessageBoxRequest> shown_;
  std::deque<int> answers_;
  int fallback_ = 0;
  platform::MessageBoxResponder previous_;
};

// Records every file dialog and answers from a queue; an empty queue cancels.
class FileDialogs {
 public:
  FileDialogs();
  ~FileDialogs();
  FileDialogs(const FileDialogs&) = delete;
  FileDialogs& operator=(const FileDialogs&) = delete;
  void Choose(const std::string& fileName, int filterIndex = 1);
  void Cancel();
  const std::vector<platform::FileDialogRequest>& Shown() const { return shown_; }

 private:
  std::vector<platform::FileDialogRequest> shown_;
  std::deque<platform::FileDialogResult> answers_;
  platform::FileDialogResponder previous_;
};

// Records help requests.
class HelpRequests {
 public:
  HelpRequests();
  ~HelpRequests();
  HelpRequests(const HelpRequests&) = delete;
  HelpRequests& operator=(const HelpRequests&) = delete;
  const std::vector<platform::HelpRequest>& Shown() const { return shown_; }

 private:
  std::vector<platform::HelpRequest> shown_;
  platform::HelpResponder previous_;
};

// Points the folder that stands for drive C at a temporary folder for the test.
class DriveC {
 public:
  DriveC();
  ~DriveC();
  const std::filesystem::path& Path() const { return dir_.Path(); }

 private:
  TempDir dir_;
};

// What the test now ending queued and never used (responders, box and file-dialog answers);
// the shared test main fails the test with it. Empties the queues.
std::vector<std::string> TakeUnusedAnswers();

// Queues a responder for the next modal dialog. The responder gets the dialog shown (not
// blocking); pressing a button is done with Click.
void OnNextDialog(std::function<void(QDialog&)> responder);
// Finds a child widget by object name, failing the test when it is missing.
QWidget* Child(QWidget& parent, const char* objectName);
template <typename T>
T* ChildAs(QWidget& parent, const char* objectName) {
  return dynamic_cast<T*>(Child(parent, objectName));
}
// Clicks the named button (a QAbstractButton).
void Click(QWidget& parent, const char* objectName);
// Replaces the text of the named line edit as a user would.
void TypeInto(QWidget& parent, const char* objectName, const std::string& text);

}  // namespace testsupport

namespace testsupport {

// The whole content of a file, byte for byte ("" when it cannot be read).
std::string ReadAll(const std::string& path);

// A folder named from __FILE__: with ccache's base folder set, __FILE__ is relative to the build
// folder the compiler ran in.
std::filesystem::path SourceFolder(const std::filesystem::path& folder);

// Model headers stay free of Qt and of window headers so every library can use them.
void ExpectNoWidgetIncludes(const std::filesystem::path& folder,
                            std::initializer_list<const char*> headers);

}  // namespace testsupport
