#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "errors/TrappedError.h"

// An optional argument that may be a number, a text or empty (the same alternatives as a
// parameter-file value).
using ErrorArgument = std::variant<std::monostate, long, double, std::string, bool>;

// A database error. Nothing in the program produces them; the interface keeps the type.
struct DBError {
  long Number = 0;
  std::string Description;
  std::string HelpFile;
  long HelpContext = 0;
};
using DBErrorCollection = std::vector<DBError>;
// The DBErrors argument: the collection, or something of another kind (reported as such).
using DBErrorsArgument = std::variant<DBErrorCollection, ErrorArgument>;

// Shows messages in a uniform box and records trapped errors. Holds no state.
class Pelagon_Error {
 public:
  // Returns the code of the button pressed, or 0 when nothing was shown.
  short ShowMessage(const std::string& Prompt, const ErrorArgument& Buttons = {},
                    const ErrorArgument& ProcedureName = {}, const ErrorArgument& HelpFile = {},
                    const ErrorArgument& Context = {});

  // Shows and/or logs a trapped error and clears it. True when it was reportable or a database
  // error was reported.
  bool HandleError(TrappedError& RTErr, const std::optional<DBErrorsArgument>& DBErrors = {},
                   const std::optional<std::string>& Title = {}, bool DisplayError = true,
                   bool LogError = true);

  bool CheckError(const DBError& error);

 private:
  bool HandleRuntimeError(const TrappedError& error, const std::string& title, bool display,
                          bool log);
  bool HandleDBErrors(const DBErrorCollection& errors, const std::string& title, bool display,
                      bool log);
  static bool IsReportableError(long number);
  static std::string FixTitleWidth(const std::string& text);
  static std::string WrapMessage(const std::string& text);
};
