#pragma once
#include <string>

namespace errors {
struct CapturedLogLine;
}

namespace ErrorLogging {

// Appends one line to the daily error log ("ORVANTAERROR" + DDMM + ".TXT" in the folder that stands
// for drive C) after removing logs more than seven days old. Never throws: a line that cannot be
// written is lost. Safe to call from several threads: lines are written one at a time, whole. Each
// line starts a line of the file, also after one that a full disk cut short.
void WriteErrorLog(long Number, const std::string& Description, const std::string& Title);

// Writes a line held back by an error capture (errors/ErrorCapture.h).
void WriteCapturedLine(const errors::CapturedLogLine& line);

// The text of one log line without its CR LF, for the given clock reading.
std::string ErrorLogLine(long Number, const std::string& Description, const std::string& Title,
                         const std::string& dateAndTime);

// The path of today's log.
std::string TodaysLogPath();

}  // namespace ErrorLogging
