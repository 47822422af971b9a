/*
 * Lets tests stand in for a person. Recorders swap the platform's message-box, file-dialog and
 * help responders for lambdas that log each request and answer from a queue, and they put the
 * previous responder back when they are destroyed. Answers still queued when a recorder ends are
 * parked in one shared list, which TakeUnusedAnswers drains together with leftover responders at
 * the end of each test. The rest are a temporary folder, a drive-C redirect, and helpers that
 * find, click and type into named controls. Each recorder's lambda captures `this`, so a recorder
 * must outlive every dialog it answers.
 */
#include "testsupport/Seams.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/Folders.h"
#include "platform/Modal.h"

namespace testsupport {

namespace {

// Answers queued by a test that ended before they were asked for.
std::vector<std::string>& UnusedAnswers() {
  // A function-local static exists from its first use and lasts the whole run, so answers left by
  // one test wait here until the end-of-test check takes them.
  static std::vector<std::string> unused;
  return unused;
}

}  // namespace

std::vector<std::string> TakeUnusedAnswers() {
  std::vector<std::string> unused;
  // The swap hands back the parked answers and leaves the shared list empty for the next test.
  unused.swap(UnusedAnswers());
  // A responder left behind would answer the next test's boxes through a recorder now gone.
  if (platform::SetMessageBoxResponder({})) {
    unused.push_back("a message-box responder left behind by a recorder that has ended");
  }
  if (const std::size_t pending = platform::PendingModalResponders(); pending > 0) {
    unused.push_back(std::to_string(pending) + " dialog responder(s) never ran");
    // The count is taken first; clearing afterwards means the next test starts with no queued
    // dialog responders.
    platform::ClearModalResponders();
  }
  return unused;
}

TempDir::TempDir() {
  std::random_device device;
  const auto base = std::filesystem::temp_directory_path();
  // Random suffixes are drawn until the name is not in use.
  do {
    path_ = base / ("orvanta-test-" + std::to_string(device()));
  } while (std::filesystem::exists(path_));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

const platform::MessageBoxRequest& MessageBoxes::Last() const {
  if (!shown_.empty()) return shown_.back();
  ADD_FAILURE() << "No message box was shown";
  static const platform::MessageBoxRequest none;
  return none;
}

MessageBoxes::MessageBoxes() {
  previous_ = platform::SetMessageBoxResponder([this](const platform::MessageBoxRequest& request) {
    shown_.push_back(request);
    // The oldest queued code answers first. With the queue empty, a nonzero fallback wins;
    // otherwise the box gets the default button for its buttons. Every box is recorded either way.
    if (!answers_.empty()) {
      const int code = answers_.front();
      answers_.pop_front();
      return code;
    }
    return fallback_ != 0 ? fallback_ : platform::DefaultButtonResult(request.buttons);
  });
}

MessageBoxes::~MessageBoxes() {
  // The replaced responder goes back even when answers are left over; those are only parked here
  // and reported when the test ends.
  platform::SetMessageBoxResponder(std::move(previous_));
  if (!answers_.empty()) {
    UnusedAnswers().push_back(std::to_string(answers_.size()) +
                              " message-box answer(s) never asked for");
  }
}

FileDialogs::FileDialogs() {
  // Each test starts as a run in which no file was chosen yet.
  platform::ForgetChosenFolderForTesting();
  previous_ = platform::SetFileDialogResponder([this](const platform::FileDialogRequest& request) {
    shown_.push_back(request);
    platform::FileDialogResult result;
    // With the queue empty, the result keeps its defaults, and the request's own filter index is
    // echoed back.
    result.filterIndex = request.filterIndex;
    if (!answers_.empty()) {
      result = answers_.front();
      answers_.pop_front();
    }
    return result;
  });
}

FileDialogs::~FileDialogs() {
  platform::SetFileDialogResponder(std::move(previous_));
  // The chosen folder is forgotten again, so a folder picked in this test cannot reach the next
  // one.
  platform::ForgetChosenFolderForTesting();
  if (!answers_.empty()) {
    UnusedAnswers().push_back(std::to_string(answers_.size()) +
                              " file-dialog answer(s) never asked for");
  }
}

void FileDialogs::Choose(const std::string& fileName, int filterIndex) {
  // Each queued result answers one dialog, in order.
  answers_.push_back(platform::FileDialogResult{false, fileName, filterIndex});
}

// The whole result is replaced by a value-initialized one, so unlike an empty queue this does not
// echo the request's filter index.
void FileDialogs::Cancel() { answers_.push_back(platform::FileDialogResult{}); }

HelpRequests::HelpRequests() {
  previous_ = platform::SetHelpResponder([this](const platform::HelpRequest& request) {
    shown_.push_back(request);
    // Every help request is recorded and reported as handled.
    return true;
  });
}

HelpRequests::~HelpRequests() { platform::SetHelpResponder(std::move(previous_)); }

// The TempDir member is built before this body runs, and it is removed only after the destructor
// body has reset the redirect.
DriveC::DriveC() { platform::SetDriveCRootForTesting(dir_.Path().string()); }
DriveC::~DriveC() { platform::SetDriveCRootForTesting(std::nullopt); }

void OnNextDialog(std::function<void(QDialog&)> responder) {
  platform::PushModalResponder(std::move(responder));
}

QWidget* Child(QWidget& parent, const char* objectName) {
  // findChild searches all descendants, not just direct children.
  auto* child = parent.findChild<QWidget*>(QString::fromLatin1(objectName));
  // EXPECT rather than ASSERT lets this return nullptr so that callers such as Click can report
  // the failure in their own terms.
  EXPECT_NE(child, nullptr) << "no control named " << objectName;
  return child;
}

void Click(QWidget& parent, const char* objectName) {
  // ChildAs gives nullptr both for a missing control and for one of another type.
  auto* button = ChildAs<QAbstractButton>(parent, objectName);
  ASSERT_NE(button, nullptr) << objectName << " is not a button";
  ASSERT_TRUE(button->isEnabled()) << objectName << " is disabled";
  button->click();
  // Pending events are processed so that queued slots and posted events run before the test checks
  // the result.
  QApplication::processEvents();
}

void TypeInto(QWidget& parent, const char* objectName, const std::string& text) {
  auto* edit = ChildAs<QLineEdit>(parent, objectName);
  ASSERT_NE(edit, nullptr) << objectName << " is not a text box";
  // Focus, select-all and Delete clear the old text through key events, then the new text is typed
  // key by key, so handlers see the same edits a user's keystrokes cause.
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, QString::fromStdString(text));
  QApplication::processEvents();
}

}  // namespace testsupport

namespace testsupport {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  // The whole buffer is streamed in one step, and binary mode keeps line ends unconverted.
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path SourceFolder(const std::filesystem::path& folder) {
  // An absolute folder is used as given; a relative one is taken from the build folder.
  return folder.is_absolute() ? folder : std::filesystem::path(ORVANTA_BUILD_DIR) / folder;
}

void ExpectNoWidgetIncludes(const std::filesystem::path& folder,
                            std::initializer_list<const char*> headers) {
  const std::filesystem::path base = SourceFolder(folder);
  for (const char* header : headers) {
    std::ifstream in(base / header);
    ASSERT_TRUE(in.is_open()) << header;
    for (std::string line; std::getline(in, line);) {
      // Only lines that start with #include in the first column are checked. Each pattern below is
      // its own expectation, so one line can fail several.
      if (line.rfind("#include", 0) != 0) continue;
      EXPECT_EQ(line.find("<Q"), std::string::npos) << header << ": " << line;
      EXPECT_EQ(line.find("/frm"), std::string::npos) << header << ": " << line;
      EXPECT_EQ(line.find("Widgets.h"), std::string::npos) << header << ": " << line;
      EXPECT_EQ(line.find("valuecontrol/"), std::string::npos) << header << ": " << line;
    }
  }
}

}  // namespace testsupport
