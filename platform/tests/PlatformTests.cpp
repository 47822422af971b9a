#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/Clock.h"
#include "platform/FileDialog.h"
#include "platform/Folders.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "platform/Numbers.h"
#include "platform/RegularFile.h"
#include "testsupport/Locale.h"
#include "testsupport/NamedPipe.h"
#include "testsupport/Seams.h"

using namespace platform;

TEST(FileDialogFilter, SplitsThePipeSeparatedPairs) {
  const auto entries = ParseFilter("All Files (*.*)|*.*|Text Files (*.txt)|*.txt");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0], std::make_pair(std::string("All Files (*.*)"), std::string("*.*")));
  EXPECT_EQ(entries[1], std::make_pair(std::string("Text Files (*.txt)"), std::string("*.txt")));
  EXPECT_TRUE(ParseFilter("").empty());
}

TEST(MessageBoxCodes, DismissingGivesCancelOrTheDefaultButton) {
  struct Case {
    int buttons;
    int expected;
  } cases[] = {
      {box::OkOnly, box::Ok},
      {box::YesNo, box::Yes},
      {box::YesNo + box::DefaultButton2, box::No},
      {box::YesNoCancel + box::DefaultButton2, box::Cancel},
      {box::OkCancel + box::Critical, box::Cancel},
      {box::AbortRetryIgnore + box::DefaultButton3, box::Ignore},
  };
  for (const Case& c : cases) EXPECT_EQ(DefaultButtonResult(c.buttons), c.expected) << c.buttons;
}

TEST(MessageBoxSeam, TheResponderAnswersAndSeesTheRequest) {
  testsupport::MessageBoxes boxes;
  boxes.Answer(box::No);
  EXPECT_EQ(MsgBox("Save?", box::YesNo + box::Question, "Title"), box::No);
  ASSERT_EQ(boxes.Count(), 1u);
  EXPECT_EQ(boxes.Last().prompt, "Save?");
  EXPECT_EQ(boxes.Last().buttons, box::YesNo + box::Question);
}

TEST(ModalSeam, ResponderFillsTheDialogAndPressesOk) {
  QDialog dialog;
  auto* edit = new QLineEdit(&dialog);
  edit->setObjectName("txtValue");
  auto* ok = new QPushButton("OK", &dialog);
  ok->setObjectName("cmdOK");
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

  testsupport::OnNextDialog([](QDialog& shown) {
    EXPECT_TRUE(shown.isVisible());
    testsupport::TypeInto(shown, "txtValue", "12.5");
    testsupport::Click(shown, "cmdOK");
  });
  EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
  EXPECT_EQ(edit->text(), "12.5");
  EXPECT_EQ(PendingModalResponders(), 0u);
}

// A dialog narrower than its caption is widened before it shows, so that no title bar cuts the
// caption; a dialog of fixed size keeps its height, and a wide one its width.
TEST(ModalSeam, EveryDialogIsAtLeastAsWideAsItsCaption) {
  QDialog narrow;
  narrow.setWindowTitle(QStringLiteral("Number of simulations in this rather long caption"));
  narrow.setFixedSize(120, 80);
  int width = 0, height = 0;
  platform::PushModalResponder([&](QDialog& d) {
    width = d.width();
    height = d.height();
    d.reject();
  });
  platform::RunModal(narrow);
  EXPECT_GE(width, platform::CaptionWidth(narrow));
  EXPECT_GT(platform::CaptionWidth(narrow), 120);
  EXPECT_EQ(height, 80);

  QDialog wide;
  wide.setWindowTitle(QStringLiteral("Short"));
  wide.resize(600, 100);
  platform::PushModalResponder([&](QDialog& d) {
    width = d.width();
    d.reject();
  });
  platform::RunModal(wide);
  EXPECT_EQ(width, 600);

  // A layout of fixed size sets the window's size from its contents, also when they change.
  QDialog laidOut;
  laidOut.setWindowTitle(QStringLiteral("Choose a distribution for a value with a long name"));
  auto* layout = new QVBoxLayout(&laidOut);
  layout->addWidget(new QLabel(QStringLiteral("Mean")));
  auto* later = new QLabel(QStringLiteral("Range"));
  later->hide();
  layout->addWidget(later);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  int shortHeight = 0;
  platform::PushModalResponder([&](QDialog& d) {
    shortHeight = d.height();
    later->show();
    QCoreApplication::processEvents();
    width = d.width();
    height = d.height();
    d.reject();
  });
  platform::RunModal(laidOut);
  EXPECT_GE(width, platform::CaptionWidth(laidOut));
  EXPECT_GT(height, shortHeight);
}

TEST(ModalSeam, WithoutResponderATestNeverBlocks) {
  QDialog dialog;
  EXPECT_EQ(RunModal(dialog), QDialog::Rejected);
  testsupport::OnNextDialog([](QDialog&) {});  // leaves it open
  EXPECT_EQ(RunModal(dialog), QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(Folders, DriveCRootIsCreatedAndCanBeRedirected) {
  testsupport::TempDir dir;
  const auto target = dir.Path() / "c";
  SetDriveCRootForTesting(target.string());
  EXPECT_EQ(DriveCRoot(), target.string());
  EXPECT_TRUE(std::filesystem::is_directory(target));
  SetDriveCRootForTesting(std::nullopt);
  EXPECT_NE(DriveCRoot(), target.string());
  EXPECT_TRUE(std::filesystem::is_directory(TempFolder()));
}

namespace {
// The number of a process that has ended; -1 when none could be started.
pid_t EndedProcess() {
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  if (ended > 0) ::waitpid(ended, nullptr, 0);
  return ended;
}

// Takes the hook away however the test ends, so that no later test runs it.
struct NoStaleRemovalHookAfter {
  NoStaleRemovalHookAfter() = default;
  NoStaleRemovalHookAfter(const NoStaleRemovalHookAfter&) = delete;
  NoStaleRemovalHookAfter& operator=(const NoStaleRemovalHookAfter&) = delete;
  ~NoStaleRemovalHookAfter() { SetStaleRemovalHookForTesting(nullptr); }
};
}  // namespace

// What an ended run left goes at the next start; a running program's folder, anything that is
// not one of ours, and links stay. A link inside an ended run's folder goes as a link.
TEST(Folders, AStartRemovesTheFoldersOfEndedRunsOnly) {
  namespace fs = std::filesystem;
  testsupport::TempDir dir;
  const pid_t ended = EndedProcess();
  ASSERT_GT(ended, 0);
  const fs::path stale = dir.Path() / ("orvanta-" + std::to_string(ended) + "-AbC123");
  const fs::path running = dir.Path() / ("orvanta-" + std::to_string(::getpid()) + "-XyZ789");
  const fs::path other = dir.Path() / "orvanta-notapid";
  const fs::path target = dir.Path() / "kept";
  const fs::path link = dir.Path() / ("orvanta-" + std::to_string(ended) + "-link");
  for (const fs::path& folder : {stale, running, other, target}) {
    fs::create_directories(folder / "sub");
    std::ofstream(folder / "sub" / "tmpTrYr.tmp") << "x";
  }
  fs::create_directory_symlink(target, link);
  fs::create_directory_symlink(target, stale / "link");
  EXPECT_EQ(RemoveStaleTempFolders(dir.Path().string()), 1);
  EXPECT_FALSE(fs::exists(stale));
  for (const fs::path& kept : {running, other, target / "sub" / "tmpTrYr.tmp"}) {
    EXPECT_TRUE(fs::exists(kept)) << kept;
  }
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_NE(TempFolder().find("/orvanta-" + std::to_string(::getpid()) + "-"), std::string::npos);
}

// Where the temporary folder is shared and not sticky, another user can put something else in an
// ended run's folder's place while a start removes it. Nothing a link points to goes, nor what took
// the name, even an empty folder of this user. What was already opened is the ended run's own
// folder: it is emptied, but goes only while its name still stands for it.
TEST(Folders, AStartRemovesNothingThatTookAnEndedRunsFolderWhileItWasRemoved) {
  namespace fs = std::filesystem;
  const struct {
    const char* what;
    StaleRemovalStep step;
    fs::file_type putInPlace;  // a link to the victim folder, or an empty folder
    bool emptied;              // the ended run's folder, moved away
  } cases[] = {
      {"a link, once looked at", StaleRemovalStep::Looked, fs::file_type::symlink, false},
      {"a link, once opened", StaleRemovalStep::Opened, fs::file_type::symlink, true},
      {"a folder, once opened", StaleRemovalStep::Opened, fs::file_type::directory, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    const pid_t ended = EndedProcess();
    ASSERT_GT(ended, 0);
    const std::string name = "orvanta-" + std::to_string(ended) + "-AbC123";
    const fs::path stale = dir.Path() / name;
    const fs::path moved = dir.Path() / "moved";
    const fs::path victim = dir.Path() / "victim";
    for (const fs::path& folder : {stale, victim}) {
      fs::create_directories(folder / "sub");
      std::ofstream(folder / "file.txt") << "x";
      std::ofstream(folder / "sub" / "file.txt") << "x";
    }
    int swaps = 0;
    const NoStaleRemovalHookAfter unhook;
    SetStaleRemovalHookForTesting([&](const std::string& seen, StaleRemovalStep step) {
      if (seen != name || step != c.step) return;
      ++swaps;
      std::error_code error;
      fs::rename(stale, moved, error);
      if (!error && c.putInPlace == fs::file_type::symlink) {
        fs::create_directory_symlink(victim, stale, error);
      }
      if (!error && c.putInPlace == fs::file_type::directory) fs::create_directory(stale, error);
      EXPECT_FALSE(error) << error.message();
    });

    EXPECT_EQ(RemoveStaleTempFolders(dir.Path().string()), 0);
    EXPECT_EQ(swaps, 1);
    EXPECT_EQ(fs::symlink_status(stale).type(), c.putInPlace);
    EXPECT_EQ(testsupport::ReadAll((victim / "file.txt").string()), "x");
    EXPECT_EQ(testsupport::ReadAll((victim / "sub" / "file.txt").string()), "x");
    EXPECT_TRUE(fs::is_directory(moved));
    EXPECT_EQ(fs::is_empty(moved), c.emptied);
  }
}

TEST(Clock, FixedClockAndDayNumbers) {
  SetClockForTesting(LocalDateTime{2026, 5, 3, 1, 2, 3.5});
  EXPECT_DOUBLE_EQ(SecondsSinceMidnight(), 3723.5);
  EXPECT_EQ(TimeOfDay(Now()), "01:02:03");
  SetClockForTesting(std::nullopt);
  EXPECT_EQ(DayNumber(1970, 1, 1), 0);
  EXPECT_EQ(DayNumber(2026, 3, 1) - DayNumber(2026, 2, 28), 1);
}

TEST(Numbers, ParsesCFormatAndRejectsText) {
  EXPECT_EQ(ParseUserNumber("12.5"), 12.5);
  EXPECT_EQ(ParseUserNumber(" -3 "), -3.0);
  EXPECT_FALSE(ParseUserNumber("abc").has_value());
  EXPECT_FALSE(ParseUserNumber("").has_value());
  for (const char* notANumber : {"nan", "inf", "-inf", "1e400"}) {
    EXPECT_FALSE(ParseUserNumber(notANumber).has_value()) << notANumber;
  }
  EXPECT_EQ(FormatUserNumber(0.1), "0.1");
}

// Group separators are never accepted; a comma locale reads a period as a decimal point too.
TEST(Numbers, NoGroupSeparatorInEitherLocale) {
  struct Case {
    const char* locale;
    const char* text;
    std::optional<double> expected;
  } cases[] = {
      {"de_DE", "1,25", 1.25},
      {"de_DE", "0.250", 0.25},
      {"de_DE", "0.25", 0.25},
      {"de_DE", "12.5", 12.5},
      {"de_DE", "1.5e3", 1500.0},
      {"de_DE", "1.2345", 1.2345},
      // A period grouping threes reads as thousands to this user: neither reading is taken.
      {"de_DE", "1.250", {}},
      {"de_DE", "1.000", {}},
      {"de_DE", "-12.500", {}},
      {"fr_FR", "10.000", {}},
      {"fr_FR", "0.5", 0.5},
      {"en_US", "1.000", 1.0},
      {"de_DE", "1.250,5", {}},
      {"de_DE", "1.250.000", {}},
      {"de_DE", "-2,5e3", -2500.0},
      {"en_US", "1.250", 1.25},
      {"en_US", "1,250", {}},
      {"en_US", "1,5", {}},
      {"en_US", "1,250.5", {}},
      {"en_US", "2.5E-3", 0.0025},
  };
  for (const Case& c : cases) {
    testsupport::DefaultLocale locale(c.locale);
    EXPECT_EQ(ParseUserNumber(c.text), c.expected) << c.locale << " " << c.text;
  }
  testsupport::DefaultLocale german("de_DE");
  EXPECT_EQ(FormatUserNumber(1234.5), "1234,5");
  EXPECT_NE(AmbiguousNumberHint("1.000").find("1,5"), std::string::npos);
  EXPECT_EQ(AmbiguousNumberHint("0.25"), "");
}

// The shared test main fails a test with these; here they are taken before it sees them.
TEST(UnusedAnswers, EveryKindOfQueuedAnswerIsReported) {
  testsupport::OnNextDialog([](QDialog&) {});
  {
    testsupport::MessageBoxes boxes;
    boxes.Answer(box::Yes);
    testsupport::FileDialogs files;
    files.Choose("a.txt");
    files.Cancel();
  }
  const std::vector<std::string> unused = testsupport::TakeUnusedAnswers();
  ASSERT_EQ(unused.size(), 3u);
  EXPECT_NE(unused[0].find("file-dialog"), std::string::npos);
  EXPECT_NE(unused[1].find("message-box"), std::string::npos);
  EXPECT_NE(unused[2].find("dialog responder"), std::string::npos);
  EXPECT_TRUE(testsupport::TakeUnusedAnswers().empty());
}

// The limit holds to the byte, also for a file that shows a size of 0 and holds more (as the
// system's own files in /proc do, and as a file growing while it is read would).
TEST(RegularFile, ReadsAWholeFileUpToTheLimitAndNoMore) {
  using Outcome = RegularFileText::Outcome;
  testsupport::TempDir dir;
  const std::string file = dir.File("ten.txt");
  std::ofstream(file, std::ios::binary) << "0123456789";
  const RegularFileText whole = ReadRegularFile(file, 10);
  EXPECT_EQ(whole.outcome, Outcome::Read);
  EXPECT_EQ(whole.text, "0123456789");
  const RegularFileText over = ReadRegularFile(file, 9);
  EXPECT_EQ(over.outcome, Outcome::TooLarge);
  EXPECT_EQ(over.size, 10u);
  EXPECT_TRUE(over.text.empty());

  EXPECT_EQ(ReadRegularFile("/proc/self/status", 4096).outcome, Outcome::Read);
  const RegularFileText grown = ReadRegularFile("/proc/self/status", 16);
  EXPECT_EQ(grown.outcome, Outcome::TooLarge);
  EXPECT_GT(grown.size, 16u);
}

// The pipe that tests hand to code that must never open one: a reader or a writer that opens it
// anyway goes on instead of waiting for the other end, and a reader is told of.
TEST(NamedPipeForTests, NeitherAReaderNorAWriterWaitsAndAReaderIsToldOf) {
  testsupport::TempDir dir;
  const testsupport::NamedPipe pipe(dir.File("pipe"));
  EXPECT_FALSE(pipe.Opened());
  std::ofstream writer(pipe.Path());
  writer << "written";
  writer.close();
  EXPECT_FALSE(writer.fail());
  const testsupport::NamedPipe other(dir.File("other"));
  std::ifstream reader(other.Path());
  EXPECT_TRUE(reader.is_open());
  EXPECT_EQ(reader.get(), std::char_traits<char>::eof());  // the watcher closed its end
  EXPECT_TRUE(other.Opened());
}

// A name that stands for nothing is told apart from a file that is there but cannot be opened or
// read, which keeps the system's reason. Root may open any file, so the unreadable ones here are
// a loop of links and a file whose reading fails (this process's memory read from address 0).
TEST(RegularFile, WhatCannotBeReadKeepsTheSystemsReasonAndWhatIsMissingIsMissing) {
  using Outcome = RegularFileText::Outcome;
  testsupport::TempDir dir;
  std::filesystem::create_symlink("loop-b", dir.File("loop-a"));
  std::filesystem::create_symlink("loop-a", dir.File("loop-b"));
  std::filesystem::create_symlink("nowhere.txt", dir.File("dangling"));
  std::ofstream(dir.File("file.txt")) << "x";
  const struct {
    std::string path;
    Outcome outcome;
    int error;
  } cases[] = {
      {dir.File("missing.txt"), Outcome::Missing, ENOENT},
      {"", Outcome::Missing, ENOENT},
      {dir.File("dangling"), Outcome::Missing, ENOENT},
      {dir.File("file.txt/inside"), Outcome::Missing, ENOTDIR},
      {dir.File("loop-a"), Outcome::CannotRead, ELOOP},
      {"/proc/self/mem", Outcome::CannotRead, EIO},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const RegularFileText read = ReadRegularFile(c.path, 1024);
    EXPECT_EQ(read.outcome, c.outcome);
    EXPECT_EQ(read.error, c.error);
    EXPECT_TRUE(read.text.empty());
  }
}
