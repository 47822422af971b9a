/*
 * Shows error messages in a uniform box and sends trapped runtime and database errors to that box
 * and to the daily log. HandleError picks the title and passes the runtime record to
 * HandleRuntimeError. It passes a database error collection to HandleDBErrors only when the
 * runtime number is 3146, then clears the record. Both handlers show messages through ShowMessage,
 * which pads or cuts the title to 40 characters and wraps the prompt at the first blank at or past
 * column 40. Widths count UTF-8 characters, not bytes, and no state is kept between calls.
 */
#include "errors/Pelagon_Error.h"

#include "errors/ErrorLogging.h"
#include "errors/RaisedError.h"
#include "errors/Utf8.h"
#include "errors/Whole32.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"

namespace {

constexpr int kTitleWidth = 40;
constexpr int kWrapColumn = 40;
constexpr long kDataSourceBusy = 3146;

// A long or double is used as it is, a bool becomes -1 or 0, and a text goes through the
// platform's number parsing; an empty argument gives nothing.
std::optional<double> NumericArgument(const ErrorArgument& argument) {
  if (const auto* l = std::get_if<long>(&argument)) return static_cast<double>(*l);
  if (const auto* d = std::get_if<double>(&argument)) return *d;
  if (const auto* b = std::get_if<bool>(&argument)) return *b ? -1.0 : 0.0;
  if (const auto* s = std::get_if<std::string>(&argument)) return platform::ParseUserNumber(*s);
  return std::nullopt;
}

using utf8::CharacterCount;
using utf8::StartsCharacter;
// Rounds half to even, as the conversion to a whole number does, and refuses what does not fit.
using whole32::RoundedOrOverflow;

// The byte offset of the character with the given index (from 0), or the text's size.
std::size_t OffsetOfCharacter(const std::string& text, std::size_t index) {
  // Only lead bytes are counted, so multibyte characters stay whole: in "péché", index 2 skips é's
  // two bytes and returns byte 3 (the c).
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!StartsCharacter(text[i])) continue;
    if (seen == index) return i;
    ++seen;
  }
  return text.size();
}

// The byte offset of the first blank at character position 40 or later (positions from 1).
std::size_t BreakingBlank(const std::string& paragraph) {
  // position is the 1-based number of the character the byte belongs to; continuation bytes leave
  // it unchanged. With 39 letters and then a blank, the blank is position 40 and byte 39 is
  // returned.
  std::size_t position = 0;
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    if (StartsCharacter(paragraph[i])) ++position;
    if (paragraph[i] == ' ' && position >= static_cast<std::size_t>(kWrapColumn)) return i;
  }
  // No blank at or past column 40, so the paragraph stays on one line, however long it is.
  return std::string::npos;
}

}  // namespace

short Pelagon_Error::ShowMessage(const std::string& Prompt, const ErrorArgument& Buttons,
                                 const ErrorArgument& ProcedureName, const ErrorArgument& HelpFile,
                                 const ErrorArgument& Context) {
  // An empty prompt shows nothing: it is logged as ObjectErrorBase + 1 with an empty title, and 0
  // is returned.
  if (Prompt.empty()) {
    ErrorLogging::WriteErrorLog(ObjectErrorBase + 1, "Null message passed to ShowMessage.", "");
    return 0;
  }
  const std::optional<double> buttonsValue = NumericArgument(Buttons);
  // A numeric Buttons value is rounded half to even into the button code, and a value outside the
  // 32-bit range throws RaisedError 6 out of ShowMessage; anything else gives the exclamation
  // style.
  const int buttons = buttonsValue ? static_cast<int>(RoundedOrOverflow(*buttonsValue))
                                   : platform::box::Exclamation;

  // 26 characters plus 14 blanks make 40, the same width FixTitleWidth gives a name.
  std::string title = "Message: Unknown Procedure" + std::string(14, ' ');
  // Only a nonempty text replaces the default, so an empty title from the handlers also shows
  // "Unknown Procedure".
  if (const auto* name = std::get_if<std::string>(&ProcedureName); name && !name->empty()) {
    title = FixTitleWidth(*name);
  }

  std::string helpFile;
  if (const auto* file = std::get_if<std::string>(&HelpFile)) helpFile = *file;
  long context = 0;
  const std::optional<double> contextValue = NumericArgument(Context);
  // A help file is kept only with a numeric Context. Context is rounded only when a help file
  // remains, so an oversized context with no help file throws nothing.
  if (!contextValue) {
    helpFile.clear();
  } else if (!helpFile.empty()) {
    context = RoundedOrOverflow(*contextValue);
  }

  platform::MessageBoxRequest request;
  request.prompt = WrapMessage(Prompt);
  request.title = title;
  request.buttons = buttons;
  // A help file adds the help-button flag to the button code and sends the file and context with
  // the request.
  if (!helpFile.empty()) {
    request.buttons = buttons + platform::box::HelpButton;
    request.helpFile = helpFile;
    request.context = context;
  }
  return static_cast<short>(platform::MsgBox(request));
}

bool Pelagon_Error::HandleError(TrappedError& RTErr,
                                const std::optional<DBErrorsArgument>& DBErrors,
                                const std::optional<std::string>& Title, bool DisplayError,
                                bool LogError) {
  const std::string title = Title ? *Title : RTErr.Source;
  // The runtime error is handled before any database errors, so its box and its log line come
  // first.
  const bool runtimeResult = HandleRuntimeError(RTErr, title, DisplayError, LogError);
  bool dbResult = false;
  if (DBErrors) {
    if (const auto* errors = std::get_if<DBErrorCollection>(&*DBErrors)) {
      // The collection is looked at only for runtime number 3146; for any other number it is
      // ignored and dbResult stays false.
      if (RTErr.Number == kDataSourceBusy)
        dbResult = HandleDBErrors(*errors, title, DisplayError, LogError);
    } else {
      // A DBErrors value of any other kind is logged under the title, whatever the runtime number
      // is.
      ErrorLogging::WriteErrorLog(ObjectErrorBase + 2,
                                  "Parameter passed to error handler is not Errors Object.", title);
    }
  }
  // The caller's record is reset to defaults after both handlers, so a reused record starts empty.
  RTErr.Clear();
  return runtimeResult || dbResult;
}

bool Pelagon_Error::CheckError(const DBError& error) {
  // compare with a count of 5 also works on shorter descriptions, which simply don't match; errors
  // starting "S1T00" or numbered 3146 are skipped.
  if (error.Description.compare(0, 5, "S1T00") == 0) return false;
  return error.Number != kDataSourceBusy;
}

bool Pelagon_Error::HandleRuntimeError(const TrappedError& error, const std::string& title,
                                       bool display, bool log) {
  // Only 3146 is held back; every other number, 0 included, is shown and logged as asked.
  const bool reportable = IsReportableError(error.Number);
  if (display && reportable) {
    if (error.HelpFile.empty()) {
      // 16L reaches NumericArgument as a long, and the title goes in as ProcedureName, so it is
      // fitted to 40 characters.
      ShowMessage(error.Description, 16L, title);
    } else {
      // HelpContext is a long, so Context is numeric and the help file is kept.
      ShowMessage(error.Description, 16L, title, error.HelpFile, error.HelpContext);
    }
  }
  if (log && reportable) ErrorLogging::WriteErrorLog(error.Number, error.Description, title);
  return reportable;
}

bool Pelagon_Error::HandleDBErrors(const DBErrorCollection& errors, const std::string& title,
                                   bool display, bool log) {
  bool reported = false;
  // Errors are shown and logged in collection order; reported turns true at the first one that
  // passes CheckError.
  for (const DBError& error : errors) {
    if (!CheckError(error)) continue;
    reported = true;
    if (display) {
      if (error.HelpFile.empty()) {
        ShowMessage(error.Description, 16L, title);
      } else {
        ShowMessage(error.Description, 16L, title, error.HelpFile, error.HelpContext);
      }
    }
    if (log) ErrorLogging::WriteErrorLog(error.Number, error.Description, title);
  }
  return reported;
}

bool Pelagon_Error::IsReportableError(long number) { return number != kDataSourceBusy; }

std::string Pelagon_Error::FixTitleWidth(const std::string& text) {
  const std::size_t length = CharacterCount(text);
  // A 50-character name keeps its first 37 characters plus "...", 40 in all; OffsetOfCharacter
  // turns 37 into a byte offset that does not split a character.
  if (length > static_cast<std::size_t>(kTitleWidth)) {
    return text.substr(0, OffsetOfCharacter(text, kTitleWidth - 3)) + "...";
  }
  // Shorter titles are padded with blanks up to 40 characters.
  return text + std::string(kTitleWidth - length, ' ');
}

std::string Pelagon_Error::WrapMessage(const std::string& text) {
  std::size_t end = text.size();
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\r')) --end;
  const std::string body = text.substr(0, end);

  std::string wrapped;
  std::size_t start = 0;
  while (true) {
    // Paragraphs split at CR only; an LF stays inside a paragraph and counts as a character.
    const std::size_t cr = body.find('\r', start);
    std::string paragraph =
        body.substr(start, cr == std::string::npos ? std::string::npos : cr - start);
    while (true) {
      const std::size_t blank = BreakingBlank(paragraph);
      if (blank == std::string::npos) break;
      // The breaking blank stays at the end of its line before the CR. Columns restart at 1 for
      // the rest of the paragraph, so each further break again needs column 40.
      wrapped += paragraph.substr(0, blank + 1) + "\r";
      paragraph.erase(0, blank + 1);
    }
    // Every paragraph, the last included, ends in CR; a prompt of only blanks becomes a single
    // "\r".
    wrapped += paragraph + "\r";
    if (cr == std::string::npos) break;
    start = cr + 1;
  }
  return wrapped;
}
