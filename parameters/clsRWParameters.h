#pragma once
#include <memory>
#include <string>

#include "parameters/PairArray.h"
#include "parameters/Value.h"

namespace parameterfile {
class IndexedFile;
}

// Writes and reads the blocks of a parameter file. Each call opens the file and closes it again,
// but while a ReadOnce lives.
class clsRWParameters {
 public:
  // While one lives, the reads of its thread take their file as it was read and indexed the first
  // time, and read a file again only when another is asked for: a load reads its file once, not
  // once for every value it holds.
  class ReadOnce {
   public:
    ReadOnce();
    // While this lives, reads of `fileName` take `content` as if the file held it: the reading
    // code of a load over a text in memory, for the fuzz target of the block reader.
    ReadOnce(const std::string& fileName, const std::string& content);
    ~ReadOnce();
    ReadOnce(const ReadOnce&) = delete;
    ReadOnce& operator=(const ReadOnce&) = delete;

   private:
    friend class clsRWParameters;
    ReadOnce* outer_;
    std::string fileName_;
    std::shared_ptr<const parameterfile::IndexedFile> file_;
  };

  // The parameter file to read, or "" when the user cancelled. A text argument becomes FileName
  // and is checked for existence; without one the open dialog asks.
  std::string GetOpenFileName(const Value& strFileParm = {});
  // The parameter file to write, or "" when the user cancelled. An existing file of the chosen name
  // is deleted unless `deleteExisting` is false (the whole-file save replaces it later instead).
  std::string GetSaveFileName(const Value& strFileParm = {}, bool deleteExisting = true);
  // Appends rows 1 to LastRow() of varData as one line each. False when a line could not be
  // written (each failure is also logged); varData is left unchanged.
  bool WriteParameters(const PairArray& varData, const Value& strFileName = {});
  // The iParmsExpected pairs that follow the block's name: rows 1 to N, columns 1 and 2. An array
  // without rows when no file could be chosen or the file was refused (see Refusal). `occurrence`
  // picks the n-th block of that name.
  PairArray ReadParameters(const std::string& strObjectName, const Value& iParmsExpected,
                           const Value& varFileName = {}, int occurrence = 1);
  // Why the last ReadParameters read nothing of the file it found, to follow "It": "is not a
  // regular file but a named pipe", "is too large to be a parameter file (...)", "cannot be read:
  // Permission denied". "" when it was not refused.
  const std::string& Refusal() const { return refusal_; }

  const std::string& FileName() const { return fileName_; }
  void FileName(const std::string& name) { fileName_ = name; }
  bool ParameterFileSaved() const { return parameterFileSaved_; }
  void ParameterFileSaved(bool saved) { parameterFileSaved_ = saved; }
  bool ParameterFileLoaded() const { return parameterFileLoaded_; }
  void ParameterFileLoaded(bool loaded) { parameterFileLoaded_ = loaded; }

  // How many lines could not be written to this file since the process started (any object), and
  // why the first of them was not: the system's reason, or what the line held that no file can.
  static long WriteFailureCount(const std::string& fileName);
  static std::string WriteFailureReason(const std::string& fileName);
  // Starts the count of a file afresh: a new file of a name used before.
  static void ForgetWriteFailures(const std::string& fileName);

 private:
  std::string ShowOpenDialog(bool& cancelled);
  // The file read and indexed, or none when it cannot be read or is refused (Refusal says why).
  std::shared_ptr<const parameterfile::IndexedFile> ReadIndexed(const std::string& name);

  std::string fileName_;
  std::string refusal_;
  bool parameterFileSaved_ = false;
  bool parameterFileLoaded_ = false;
};
