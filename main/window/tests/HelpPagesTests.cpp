/*
 * Tests the help pages installed with the program, read through the real help window. The fixture
 * points ORVANTA_HELP_DIR at the installed folder and restores the old value afterwards. Each
 * topic in kTopics must open its own page, and the contents must link to every topic. The folder
 * must hold exactly those pages plus the contents, each leading back to the contents and fetching
 * nothing. Paths are compared relative to the installed folder, so the same page reached by
 * different routes compares equal.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QStringList>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <string>
#include <vector>

#include "platform/Help.h"

namespace {

// One help request as the program makes it: a help file name and a context number.
struct Topic {
  const char* file;
  long context;
};

// Every help topic the program asks for: the Help buttons of the dialogs and result windows,
// the F-range dialog's two callers and the start-up error box. The dialog tests pin each number
// to its dialog; this list makes sure each one has a page.
constexpr Topic kTopics[] = {
    {"orvanta.hlp", 10101},    {"orvanta.hlp", 10102},    {"orvanta.hlp", 10501},
    {"orvanta.hlp", 11201},    {"orvanta.hlp", 11203},    {"orvanta.hlp", 11208},
    {"orvanta.hlp", 11212},    {"orvanta.hlp", 11214},    {"orvanta.hlp", 11216},
    {"orvanta.hlp", 11222},    {"orvanta.hlp", 11223},    {"orvanta.hlp", 11227},
    {"orvanta.hlp", 11231},    {"orvanta.hlp", 11237},    {"orvanta.hlp", 11240},
    {"orvanta.hlp", 11246},    {"orvanta.hlp", 11259},    {"orvanta.hlp", 11260},
    {"orvanta.hlp", 11265},    {"orvanta.hlp", 11266},    {"orvanta.hlp", 11267},
    {"orvanta.hlp", 12249},    {"orvanta.hlp", 12251},    {"orvanta.hlp", 12261},
    {"orvanta.hlp", 12265},    {"orvanta.hlp", 14201},    {"orvanta_sw.hlp", 10400},
    {"orvanta_sw.hlp", 11100}, {"orvanta_sw.hlp", 11256}, {"orvanta_sw.hlp", 12249},
    {"orvanta_sw.hlp", 12251}, {"orvanta_sw.hlp", 12259},
};

QString InstalledFolder() { return QStringLiteral(ORVANTA_INSTALLED_HELP_DIR); }

// Turns a topic into its page: {"orvanta_sw.hlp", 12249} becomes <folder>/orvanta_sw/12249.html,
// because completeBaseName drops ".hlp".
QString PagePath(const Topic& topic) {
  return QDir(InstalledFolder())
      .filePath(QFileInfo(QString::fromLatin1(topic.file)).completeBaseName() +
                QStringLiteral("/") + QString::number(topic.context) + QStringLiteral(".html"));
}

// The pages as the build installed them beside the program, read through the real help window.
class HelpPages : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both the old value and whether it was set are kept, because qgetenv returns an empty array
    // both when the variable is unset and when it is empty.
    previous_ = qgetenv("ORVANTA_HELP_DIR");
    hadPrevious_ = qEnvironmentVariableIsSet("ORVANTA_HELP_DIR");
    qputenv("ORVANTA_HELP_DIR", InstalledFolder().toLocal8Bit());
  }

  void TearDown() override {
    // The window is closed and its events processed before the variable is restored, so the next
    // test starts without an open help window.
    if (QWidget* window = Window()) window->close();
    QCoreApplication::processEvents();
    if (hadPrevious_) {
      qputenv("ORVANTA_HELP_DIR", previous_);
    } else {
      qunsetenv("ORVANTA_HELP_DIR");
    }
  }

  // Looks for the help window by its object name among visible top-level widgets; a hidden one
  // counts as not open.
  static QWidget* Window() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() == QStringLiteral("frmHelp") && widget->isVisible()) return widget;
    }
    return nullptr;
  }

  // Returns null when no help window appeared, which the tests report as a failure.
  static QTextBrowser* Open(const platform::HelpRequest& request) {
    platform::OpenHelpWindow(request);
    QWidget* window = Window();
    if (window == nullptr) return nullptr;
    return window->findChild<QTextBrowser*>(QStringLiteral("txtTopic"));
  }

  static QTextBrowser* OpenTopic(const Topic& topic) {
    return Open({topic.file, platform::HelpCommand::Context, topic.context});
  }

  static QTextBrowser* OpenContents() {
    return Open({"orvanta.hlp", platform::HelpCommand::Contents, 0});
  }

 private:
  QByteArray previous_;
  bool hadPrevious_ = false;
};

// Walks every fragment of every block and keeps each non-empty anchor link in document order,
// duplicates included.
std::vector<QString> Links(const QTextDocument& document) {
  std::vector<QString> links;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isAnchor() && !format.anchorHref().isEmpty()) {
        links.push_back(format.anchorHref());
      }
    }
  }
  return links;
}

// Sorting makes the text independent of the set's hash order, so two equal sets give equal strings
// and a failure shows both lists.
std::string Listed(const QSet<QString>& pages) {
  QStringList sorted(pages.begin(), pages.end());
  sorted.sort();
  return sorted.join(QStringLiteral(" ")).toStdString();
}

// canonicalFilePath resolves ".." and links and is empty for a file that does not exist, so a link
// to a missing page never matches an expected one.
QString Installed(const QUrl& url) {
  return QDir(InstalledFolder()).relativeFilePath(QFileInfo(url.toLocalFile()).canonicalFilePath());
}

TEST_F(HelpPages, EveryTopicTheProgramAsksForShowsItsPage) {
  for (const Topic& topic : kTopics) {
    SCOPED_TRACE(std::string(topic.file) + " " + std::to_string(topic.context));
    QTextBrowser* browser = OpenTopic(topic);
    ASSERT_NE(browser, nullptr);
    EXPECT_FALSE(browser->toPlainText().contains(QStringLiteral("No page is installed")));
    // The shown source must be the topic's own page, not a fallback page.
    EXPECT_EQ(browser->source().toLocalFile().toStdString(), PagePath(topic).toStdString());
    EXPECT_FALSE(browser->documentTitle().trimmed().isEmpty());
    // A page is a few screens of text, not a stub.
    EXPECT_GT(browser->toPlainText().size(), 400);
    EXPECT_LT(browser->toPlainText().size(), 4000);
  }
}

TEST_F(HelpPages, ContentsLinksEveryTopicAndEachLinkOpens) {
  QTextBrowser* browser = OpenContents();
  ASSERT_NE(browser, nullptr);
  ASSERT_FALSE(browser->toPlainText().contains(QStringLiteral("No page is installed")));
  const QUrl contents = browser->source();
  const std::vector<QString> links = Links(*browser->document());
  ASSERT_FALSE(links.empty());

  QSet<QString> reached;
  for (const QString& link : links) {
    SCOPED_TRACE(link.toStdString());
    // Links in the contents are relative, so they are resolved against the contents' own address.
    const QUrl target = contents.resolved(QUrl(link));
    ASSERT_TRUE(target.isLocalFile());
    ASSERT_TRUE(QFileInfo::exists(target.toLocalFile()));
    // Following the link is what a click does in the help window.
    browser->setSource(target);
    EXPECT_EQ(browser->source().toString().toStdString(), target.toString().toStdString());
    EXPECT_FALSE(browser->documentTitle().trimmed().isEmpty());
    reached.insert(Installed(target));
    // Returning to the contents after each link keeps the next link resolved from the same base.
    browser->setSource(contents);
  }
  // Every topic must have been reached by some link from the contents.
  for (const Topic& topic : kTopics) {
    EXPECT_TRUE(reached.contains(QDir(InstalledFolder()).relativeFilePath(PagePath(topic))))
        << topic.file << " " << topic.context << " is not linked from the contents";
  }
}

// Every installed page is a topic the program asks for or the contents, links only to pages
// that are installed, leads back to the contents, and is plain HTML with nothing to fetch or run.
TEST_F(HelpPages, PagesAreSelfContained) {
  // The contents is the only page allowed besides the topics.
  QSet<QString> expected{QStringLiteral("orvanta/index.html")};
  for (const Topic& topic : kTopics) {
    expected.insert(QDir(InstalledFolder()).relativeFilePath(PagePath(topic)));
  }
  QSet<QString> installed;
  QDirIterator files(InstalledFolder(), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) installed.insert(QDir(InstalledFolder()).relativeFilePath(files.next()));
  // Compared as sorted text, so a stray or missing page shows up in the failure message.
  EXPECT_EQ(Listed(installed), Listed(expected));

  for (const QString& page : installed) {
    SCOPED_TRACE(page.toStdString());
    QFile file(QDir(InstalledFolder()).filePath(page));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Lowercased so the banned markers below are found whatever their case.
    const QString html = QString::fromUtf8(file.readAll()).toLower();
    for (const char* banned : {"<script", "<img", "<link", "<iframe", "src=", "http:", "https:"}) {
      EXPECT_FALSE(html.contains(QLatin1String(banned))) << banned;
    }
    QTextDocument document;
    document.setHtml(html);
    const QUrl here = QUrl::fromLocalFile(file.fileName());
    // The contents counts as leading back to itself.
    bool backToContents = page == QStringLiteral("orvanta/index.html");
    for (const QString& link : Links(document)) {
      const QUrl target = here.resolved(QUrl(link));
      // Every link must resolve to a page in the expected set.
      EXPECT_TRUE(expected.contains(Installed(target))) << link.toStdString();
      if (Installed(target) == QStringLiteral("orvanta/index.html")) backToContents = true;
    }
    EXPECT_TRUE(backToContents);
  }
}

// Saves pictures of the help window: the contents, a page reached by a link, and three topics, two
// of which come from the second help file.
TEST_F(HelpPages, Screenshots) {
  const QString folder = QStringLiteral(ORVANTA_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  const struct {
    Topic topic;
    const char* png;
  } shots[] = {{{"orvanta.hlp", 11203}, "frmHelp-11203.png"},
               {{"orvanta.hlp", 12265}, "frmHelp-12265.png"},
               {{"orvanta_sw.hlp", 12249}, "frmHelp-sw-12249.png"}};
  QTextBrowser* contents = OpenContents();
  ASSERT_NE(contents, nullptr);
  EXPECT_TRUE(Window()->grab().toImage().save(folder + QStringLiteral("/frmHelp-contents.png")));
  // After a link: the new page's title, and Back to return.
  contents->setSource(contents->source().resolved(QUrl(QStringLiteral("11259.html"))));
  EXPECT_TRUE(Window()->grab().toImage().save(folder + QStringLiteral("/frmHelp-link.png")));
  for (const auto& shot : shots) {
    ASSERT_NE(OpenTopic(shot.topic), nullptr);
    EXPECT_TRUE(Window()->grab().toImage().save(folder + QStringLiteral("/") +
                                                QString::fromLatin1(shot.png)));
  }
}

}  // namespace
