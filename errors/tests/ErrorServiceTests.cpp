/*
 * Tests the error service as the rest of the program meets it. ShowMessage wraps a prompt, pads or
 * cuts the title and picks the buttons. HandleError decides whether a trapped error is shown,
 * logged or only cleared. The trap helpers compose the site text and log it. Each fixture test
 * runs with the clock pinned, and the drive and message-box seams collect the log file and the
 * boxes. Log lines are checked as whole strings: the number, the kind of error, the description,
 * the source or title, the stamp, then CRLF.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "errors/ErrorLogging.h"
#include "errors/Pelagon_Error.h"
#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "testsupport/Seams.h"

namespace {

class ErrorService : public ::testing::Test {
 protected:
  // Pins the clock so that Stamp() and the stamp the service writes into each log line agree.
  void SetUp() override {
    platform::SetClockForTesting(platform::LocalDateTime{2026, 5, 3, 14, 5, 9});
  }
  // Unpins the clock so that later tests read the real one again.
  void TearDown() override { platform::SetClockForTesting(std::nullopt); }
  // The whole of today's log; the busy and trapped-step tests rely on it being "" when nothing was
  // logged.
  std::string Log() const { return testsupport::ReadAll(ErrorLogging::TodaysLogPath()); }
  // The short date and time of day that close each expected log line, taken from the same pinned
  // clock.
  std::string Stamp() const {
    const auto now = platform::Now();
    return platform::ShortDate(now) + " " + platform::TimeOfDay(now);
  }

  // Declared before service_, so both seams are built before the service and destroyed after it.
  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  Pelagon_Error service_;
};

// A letter of two bytes in UTF-8.
const std::string kE = "\xC3\xA9";

// 58 characters with blanks at 4, 10, 16, 20, 26, 31, 35, 40, 44, 48 and 53.
const std::string kSentence = "abc defgh ijklm nop qrstu vwxy zab cdef ghi jkl mnop qrstu";

// In kSentence the first blank at or past index 39 is at 39, so the break follows it at 40. In
// blankAt39 the blank at 38 is too early, so the break waits for the blank at 43 and cuts at 44.
// Existing \r breaks and \r\n pairs are kept, and trailing blanks and breaks are trimmed. A line
// with no blank is not broken, and each expected prompt ends in one \r.
TEST_F(ErrorService, WrapsAfterTheFirstBlankAtColumnFortyOrLater) {
  ASSERT_EQ(kSentence.size(), 58u);
  ASSERT_EQ(kSentence[39], ' ');
  std::string blankAt39 = kSentence;  // blanks at 39 and 44 instead of 40
  blankAt39[38] = ' ';
  blankAt39[39] = 'x';
  struct Case {
    std::string prompt, shown;
  } cases[] = {
      {kSentence, kSentence.substr(0, 40) + "\r" + kSentence.substr(40) + "\r"},
      {blankAt39, blankAt39.substr(0, 44) + "\r" + blankAt39.substr(44) + "\r"},
      {"first\rsecond", "first\rsecond\r"},
      {"first\r second", "first\r second\r"},
      {"one\r\ntwo", "one\r\ntwo\r"},
      {"ends here  \r \r\r", "ends here\r"},
      {std::string(50, 'x'), std::string(50, 'x') + "\r"},
      // Positions count characters: the blank at 39 stays, though it is the 40th byte.
      {kE + blankAt39.substr(1), kE + blankAt39.substr(1, 43) + "\r" + blankAt39.substr(44) + "\r"},
  };
  // Each prompt goes through one ShowMessage; streaming c.prompt names the failing case.
  for (const auto& c : cases) {
    service_.ShowMessage(c.prompt);
    EXPECT_EQ(boxes_.Last().prompt, c.shown) << c.prompt;
  }
}

// The prompt is 120 bytes of repeated "word ab " ending in "z". Every line but the last must be at
// least 40 bytes, end in a blank and hold no other blank from index 39 on, so each break falls
// right after the first blank that qualifies. Joining the lines must give back the prompt, so
// nothing but the \r breaks is added or dropped.
TEST_F(ErrorService, LongPromptComesOutWholeInLinesBrokenAfterColumnForty) {
  std::string prompt;
  while (prompt.size() < 120) prompt += "word ab ";
  // Cut to 119 bytes so that the "z" makes 120.
  prompt.resize(119);
  prompt += "z";  // a trailing blank would be trimmed
  service_.ShowMessage(prompt);
  std::string joined;
  std::stringstream lines(boxes_.Last().prompt);
  std::vector<std::string> parts;
  // getline drops each \r, so the parts join back without the breaks.
  for (std::string line; std::getline(lines, line, '\r');) parts.push_back(line);
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    EXPECT_GE(parts[i].size(), 40u);
    EXPECT_EQ(parts[i].back(), ' ');
    EXPECT_EQ(parts[i].find(' ', 39), parts[i].size() - 1);
  }
  for (const auto& part : parts) joined += part;
  EXPECT_EQ(joined, prompt);
}

// A name over 40 characters keeps 37 of them and gains "...", and a shorter one is padded with
// blanks. A name that is a number, empty or absent gives the fallback title. Lengths count
// characters, so the two-byte letter counts once.
TEST_F(ErrorService, TitleIsAlwaysFortyCharacters) {
  struct Case {
    ErrorArgument name;
    std::string title;
  } cases[] = {
      {std::string(41, 'n'), std::string(37, 'n') + "..."},
      {std::string("Name"), "Name" + std::string(36, ' ')},
      {std::string(40, 'm'), std::string(40, 'm')},
      {12L, "Message: Unknown Procedure" + std::string(14, ' ')},
      {std::string(), "Message: Unknown Procedure" + std::string(14, ' ')},
      {ErrorArgument{}, "Message: Unknown Procedure" + std::string(14, ' ')},
      {kE + std::string(39, 'm'), kE + std::string(39, 'm')},
      {kE + std::string(40, 'm'), kE + std::string(36, 'm') + "..."},
      {"N" + kE, "N" + kE + std::string(38, ' ')},
  };
  for (const auto& c : cases) {
    service_.ShowMessage("Hello", {}, c.name);
    const std::string& title = boxes_.Last().title;
    EXPECT_EQ(title, c.title);
    // Counts the bytes that are not UTF-8 continuation bytes (top bits 10), that is the
    // characters, so each title must be 40 characters whatever its byte length.
    EXPECT_EQ(std::count_if(title.begin(), title.end(), [](char b) { return (b & 0xC0) != 0x80; }),
              40);
  }
}

// Absent buttons, or buttons given as text that is not a number, give 48, while "4" is read as 4.
// The help flag 16384 is added only when the file is text and the context is a number or numeric
// text. A context of "twelve", a missing context or a file given as a number leaves the flag off.
TEST_F(ErrorService, ButtonsAndHelpButton) {
  struct Case {
    ErrorArgument buttons, file, context;
    int code;
    std::string helpFile;
    long ctx;
  } cases[] = {
      {ErrorArgument{}, ErrorArgument{}, ErrorArgument{}, 48, "", 0},
      {std::string("abc"), ErrorArgument{}, ErrorArgument{}, 48, "", 0},
      {std::string("4"), ErrorArgument{}, ErrorArgument{}, 4, "", 0},
      {36L, std::string("orvanta.hlp"), ErrorArgument{}, 36, "", 0},
      {0L, std::string("orvanta.hlp"), std::string("twelve"), 0, "", 0},
      {0L, std::string("orvanta.hlp"), std::string("12"), 16384, "orvanta.hlp", 12},
      {16L, std::string("orvanta.hlp"), 11203L, 16 + 16384, "orvanta.hlp", 11203},
      {0L, 5L, 11203L, 0, "", 0},
  };
  for (const auto& c : cases) {
    service_.ShowMessage("Hello", c.buttons, {}, c.file, c.context);
    EXPECT_EQ(boxes_.Last().buttons, c.code);
    EXPECT_EQ(boxes_.Last().helpFile, c.helpFile);
    // The context is compared only when a help file is expected.
    if (!c.helpFile.empty()) {
      EXPECT_EQ(boxes_.Last().context, c.ctx);
    }
  }
}

// Answer sets what the next box returns, and ShowMessage hands that value back unchanged.
TEST_F(ErrorService, ReturnsThePressedButton) {
  boxes_.Answer(platform::box::No);
  EXPECT_EQ(service_.ShowMessage("Quit?", 4L), platform::box::No);
  boxes_.Answer(platform::box::Yes);
  EXPECT_EQ(service_.ShowMessage("Quit?", 4L), platform::box::Yes);
}

// A context of 1e12 makes ShowMessage raise, and the error is not trapped inside it.
TEST_F(ErrorService, ContextTooLargeReachesTheCaller) {
  EXPECT_THROW(service_.ShowMessage("Hi", 0L, {}, std::string("orvanta.hlp"), 1e12), RaisedError);
}

// An empty prompt returns 0 without a box and logs number 1 as a Pelagon error.
TEST_F(ErrorService, EmptyPromptShowsNothingAndLogsTheNullMessageLine) {
  EXPECT_EQ(service_.ShowMessage(""), 0);
  EXPECT_EQ(boxes_.Count(), 0u);
  EXPECT_EQ(Log(), " 1 Pelagon ErrorNull message passed to ShowMessage." + Stamp() + "\r\n");
}

// Given only the error, HandleError shows a box with buttons 16 and the source padded to 40 as its
// title. It logs a system error with the source last, then clears the error's number, description
// and source.
TEST_F(ErrorService, HandleErrorWithOnlyTheErrorShowsACriticalBoxAndLogs) {
  TrappedError error{9, "clsRWParameters", "Subscript out of range", "", 0};
  EXPECT_TRUE(service_.HandleError(error));
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().buttons, 16);
  EXPECT_EQ(boxes_.Last().title, "clsRWParameters" + std::string(25, ' '));
  EXPECT_EQ(Log(), " 9 System ErrorSubscript out of rangeclsRWParameters" + Stamp() + "\r\n");
  EXPECT_EQ(error.Number, 0);
  EXPECT_TRUE(error.Description.empty() && error.Source.empty());
}

// The arguments are the error, no database errors, a title, display off and logging on. An own
// error logs as 2002, with the object-error base taken off, and the title stands where the source
// would be.
TEST_F(ErrorService, HandleErrorLogsOnlyWhenNotDisplayed) {
  TrappedError error{ObjectErrorBase + 2002, "x", "Own error", "orvanta.hlp", 5};
  EXPECT_TRUE(service_.HandleError(error, std::nullopt, std::string("Title"), false, true));
  EXPECT_EQ(boxes_.Count(), 0u);
  EXPECT_EQ(Log(), " 2002 Pelagon ErrorOwn errorTitle" + Stamp() + "\r\n");
}

// A displayed error with a help file gets buttons 16 + 16384 and the error's own context.
TEST_F(ErrorService, DisplayedErrorWithHelpFileGetsAHelpButton) {
  TrappedError error{5, "src", "Bad call", "orvanta.hlp", 11203};
  service_.HandleError(error, std::nullopt, std::string("T"), true, false);
  EXPECT_EQ(boxes_.Last().buttons, 16 + 16384);
  EXPECT_EQ(boxes_.Last().context, 11203);
}

// An empty description reaches ShowMessage as an empty prompt, so no box appears and the
// null-message line is logged even though logging was off.
TEST_F(ErrorService, DisplayedErrorWithoutDescriptionLogsTheNullMessageInstead) {
  TrappedError error{5, "src", "", "", 0};
  service_.HandleError(error, std::nullopt, std::string("T"), true, false);
  EXPECT_EQ(boxes_.Count(), 0u);
  EXPECT_EQ(Log(), " 1 Pelagon ErrorNull message passed to ShowMessage." + Stamp() + "\r\n");
}

// Error 3146 with no collection returns false and shows and logs nothing, yet the error is still
// cleared.
TEST_F(ErrorService, DataSourceBusyIsNeitherShownNorLoggedButCleared) {
  TrappedError error{3146, "src", "ODBC call failed", "", 0};
  EXPECT_FALSE(service_.HandleError(error));
  EXPECT_EQ(boxes_.Count(), 0u);
  EXPECT_EQ(Log(), "");
  EXPECT_EQ(error.Number, 0);
}

// With a collection, its entries are reported instead of the trapped error. Entry 3146 and the
// entry whose text carries S1T00 are skipped, so only 42 is logged.
TEST_F(ErrorService, DatabaseErrorsAreReportedUnlessTimeOutOrBusy) {
  TrappedError error{3146, "src", "ODBC call failed", "", 0};
  DBErrorCollection errors{
      {3146, "busy", "", 0}, {100, "S1T00 timeout", "", 0}, {42, "Bad SQL", "", 0}};
  EXPECT_TRUE(service_.HandleError(error, DBErrorsArgument{errors}, std::string("T"), false, true));
  EXPECT_EQ(Log(), " 42 System ErrorBad SQLT" + Stamp() + "\r\n");
}

// A database argument holding a plain number logs number 2 under the title even with logging off,
// and the division error itself is not logged.
TEST_F(ErrorService, DatabaseArgumentOfAnotherKindIsLogged) {
  TrappedError error{11, "src", "Division by zero", "", 0};
  EXPECT_TRUE(service_.HandleError(error, DBErrorsArgument{ErrorArgument{7L}}, std::string("T"),
                                   false, false));
  EXPECT_EQ(Log(), " 2 Pelagon ErrorParameter passed to error handler is not Errors Object.T" +
                       Stamp() + "\r\n");
}

// TrapError runs inside the catch, where the exception is current. It logs "<number> <description>
// in <kind> <procedure> of <owner> (<deliverable>)" after the description and shows no box.
TEST_F(ErrorService, TrapHandlerComposesTheTextAndLogsWithoutShowing) {
  try {
    throw RaisedError(100, "Linfinity must be > 0");
  } catch (...) {
    errors::TrapError("SUB", "ReadParameters", "clsCatchRecord", "Tolvane.dll");
  }
  EXPECT_EQ(boxes_.Count(), 0u);
  EXPECT_EQ(Log(),
            " 100 System ErrorLinfinity must be > 0100 Linfinity must be > 0 in SUB "
            "ReadParameters of clsCatchRecord (Tolvane.dll)" +
                Stamp() + "\r\n");
}

// RunTrapped returns true when the step finishes and false when it throws, logging the failure
// with the site's text. A third argument of true also shows a box, here for a standard exception.
TEST_F(ErrorService, TrappedStepReportsWhetherItRanAndLogsItsFailure) {
  const errors::TrapSite site{"FUNCTION", "Show", "clsSeasons", "Pallest.dll"};
  int ran = 0;
  EXPECT_TRUE(errors::RunTrapped(site, [&] { ++ran; }));
  EXPECT_EQ(Log(), "");
  EXPECT_FALSE(errors::RunTrapped(site, [] { throw RaisedError(100, "bad"); }));
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(boxes_.Count(), 0u);
  EXPECT_EQ(Log(), " 100 System Errorbad100 bad in FUNCTION Show of clsSeasons (Pallest.dll)" +
                       Stamp() + "\r\n");
  EXPECT_FALSE(errors::RunTrapped(
      site, [] { throw std::out_of_range("x"); }, true));
  EXPECT_EQ(boxes_.Count(), 1u);
}

// The irregular handler texts some procedures log come out of the same composition.
TEST(TrapTextComposition, SitesThatNameLessKeepTheirTexts) {
  // An empty kind or procedure is left out of the text. With owner and deliverable empty, the text
  // stops after the procedure and its blank.
  struct Case {
    errors::TrapSite site;
    std::string text;
  } cases[] = {
      {{"SUB", "CopyTo", "clsDualval", "Quendry.dll"},
       "7 x in SUB CopyTo of clsDualval (Quendry.dll)"},
      {{"", "NormalRandomValue", "clsDualval", "Quendry.dll"},
       "7 x in NormalRandomValue of clsDualval (Quendry.dll)"},
      {{"PROPERTY LET", "", "ctrDualval", "Dualval.ocx"},
       "7 x in PROPERTY LET of ctrDualval (Dualval.ocx)"},
      {{"FUNCTION", "RandomValue", "", ""}, "7 x in FUNCTION RandomValue "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        errors::TrapText(7, "x", c.site.Kind, c.site.Procedure, c.site.Owner, c.site.Deliverable),
        c.text);
  }
}

// ReportRaised logs as a trapped error would at the given site, and a fourth argument of true adds
// a box.
TEST_F(ErrorService, RaisedErrorIsLoggedAtItsSiteAndShownOnlyWhenAsked) {
  const errors::TrapSite site{"SUB", "Reset", "clsRandSeed", "Quendry.dll"};
  errors::ReportRaised(site, 100, "clock");
  EXPECT_EQ(boxes_.Count(), 0u);
  EXPECT_EQ(Log(), " 100 System Errorclock100 clock in SUB Reset of clsRandSeed (Quendry.dll)" +
                       Stamp() + "\r\n");
  errors::ReportRaised(site, 100, "clock", true);
  EXPECT_EQ(boxes_.Count(), 1u);
}

// out_of_range maps to 9 and overflow_error to 6. A RaisedError keeps its own number, and a throw
// of anything else, here an int, gives 51.
TEST(TrappedErrorMapping, StandardExceptionsGetTheirNumbers) {
  auto numberOf = [](auto thrower) {
    try {
      thrower();
    } catch (...) {
      return TrappedError::FromCurrentException().Number;
    }
    // 0 marks a thrower that did not throw.
    return 0L;
  };
  EXPECT_EQ(numberOf([] { throw std::out_of_range("x"); }), 9);
  EXPECT_EQ(numberOf([] { throw std::overflow_error("x"); }), 6);
  EXPECT_EQ(numberOf([] { throw RaisedError(ObjectErrorBase + 3, "x"); }), ObjectErrorBase + 3);
  EXPECT_EQ(numberOf([] { throw 1; }), 51);
}

}  // namespace
